/*
 * Runs the rules' steps against the game's shared state, which holds the lasting copy of the fixed
 * cells. The lines step and the effects step each load both cell lists, run the base step and
 * store the lists again. The third step moves no cells: it hands the rules the big symbol's type
 * and passes their cleared flag on.
 */
#include "themes/zoriru/GameModeZoriru.h"

#include "lines/GameLineLogic.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/Config.h"
#include "state/DataCenter.h"

void GameModeZoriru::takeCells() {
    const DataCenter& state = *DataCenter::SharedDataCenter();
    rules().setFixedCells(state.findMatrixPosVecForKey(kFixedCellsKey),
                          state.findMatrixPosVecForKey(kNewFixedCellsKey));
    // The pricing's own flag, or what it means: free spins won while none were left, outside a round.
    const GameLineLogic& lines = *GameLineLogic::SharedLineInfo();
    // Must be set before the base step, as the rules add the first fixed cell when it is true. Ten
    // spins won with a count of 0 outside a round give true.
    rules().setRoundBegins(lines.getFreeSpinBeginFlag() ||
                           (lines.getNextFreeTimes() > 0 && lines.getFreeSpinCount() == 0 &&
                            !DataCenter::SharedDataCenter()->freeSpin.isInFreeSpin));
}

void GameModeZoriru::putCells() {
    DataCenter& state = *DataCenter::SharedDataCenter();
    state.addMapForMatrixPos(kFixedCellsKey, rules().fixedCells());
    state.addMapForMatrixPos(kNewFixedCellsKey, rules().newFixedCells());
}

void GameModeZoriru::clearMapInfoZoriru() {
    // Storing the emptied lists matters: otherwise the next takeCells would bring the old cells
    // back.
    rules().clearFixedCells();
    putCells();
}

void GameModeZoriru::operatNextSpinInfoBeforeLine() {
    takeCells();
    GameModeWith::operatNextSpinInfoBeforeLine();
    putCells();
}

void GameModeZoriru::operatNextSpinInfo() {
    rules().setBigSymbolType(Config::SharedConfig()->getBigSymbolType());
    GameModeWith::operatNextSpinInfo();
    if (rules().bigSymbolCleared()) {
        ProbabilityCtrl::SharedProbaInfo()->setBigSymLocalDataNull(ZoriruRules::kFirstFixedCell.y);
    }
}

void GameModeZoriru::setNowSpinEffect() {
    takeCells();
    GameModeWith::setNowSpinEffect();
    putCells();
    // The rules draw the choice and add this effect together, so its presence means the type is
    // fresh.
    if (GameLineLogic::SharedLineInfo()->checkNextSpinEffectType(ZoriruRules::kChoiceRoulette)) {
        ProbabilityCtrl::SharedProbaInfo()->setNewLevelModeChooseSymbolType(rules().choiceType());
    }
}
