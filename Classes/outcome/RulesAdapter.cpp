/*
 * Carries a spin from the game's shared objects to a step of the rules and back. The hooks and
 * `runOnSpin` meet in `onGameSpin`, which fills the spin, calls the step, writes back and then
 * recounts the reel runs if the step asked for it. A step that prices lines midway goes through
 * `GameLines`, which makes the same round trip inside it. `runOnGrid` skips all of this but the
 * grid.
 */
#include "outcome/RulesAdapter.h"

#include "lines/GameLineLogic.h"
#include "lines/ResultGrid.h"
#include "lines/SpinContext.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/DataCenter.h"
#include "tables/CsvUtil.h"
#include "util/Draw.h"

#include <memory>

namespace {

GameLineLogic& lineLogic() {
    return *GameLineLogic::SharedLineInfo();
}

ProbabilityCtrl& outcome() {
    return *ProbabilityCtrl::SharedProbaInfo();
}

// The first match wins, in the order free, respin, reward: a free spin with reward spins still
// left is reported as `Free`. `inFreeSpins` is passed apart from the kind, so a respin can still
// tell whether free spins surround it.
SpinMode modeInPlay() {
    const DataCenter& data = *DataCenter::SharedDataCenter();
    SpinKind kind = SpinKind::Paid;
    if (data.getCurrSpinMode() == SPIN_MODE::Free) {
        kind = SpinKind::Free;
    } else if (data.respin.isInRespinMode) {
        kind = SpinKind::Respin;
    } else if (spin::rewardSpinsLeft() > 0) {
        kind = SpinKind::Reward;
    }
    return {.kind = kind, .slotMode = spin::slotMode(), .inFreeSpins = spin::inFreeSpins()};
}

/// Hands what the rules changed to the game's state. The wins and the specials were taken from it, and go
/// back whether changed or not.
void writeBack(Spin& spin) {
    grid::writeBack(spin.grid);
    spin.grid.settle();
    GameLineLogic& lines = lineLogic();
    // The setter is called only when the lists differ, as for the wilds and the big win below.
    if (spin.effects.list() != lines.getQueuedEffects()) {
        lines.setQueuedEffects(spin.effects.list());
    }
    // The list is moved out, so `spin.wins` holds nothing usable after this until it is taken from
    // the game again.
    lines.setSpinValidLineInfo(std::move(spin.wins));
    lines.setFreeSpinCount(spin.freeSpins.left);
    lines.setNextFreeTimes(spin.freeSpins.awarded);
    if (spin.multipliedWilds != outcome().getVecStructMultipleWild()) {
        outcome().setVecStructMultipleWild(spin.multipliedWilds);
    }
    RespinFields& respins = DataCenter::SharedDataCenter()->respin;
    respins.rewardSpinNum = spin.respins.left;
    respins.isRespinReelMode = spin.respins.specialsLocked;
    respins.spinSpecialInfo = std::move(spin.respins.specials);
    if (outcome().getIsInBigWinCtrl() != spin.bigWinOwed) {
        outcome().setIsInBigWinCtrl(spin.bigWinOwed);
    }
}

/// Prices the game's own grid, with the game's wild multipliers and the link machines' exceptions.
class GameLines final : public LineEvaluator {
public:
    const std::vector<LineTypeTag>& payLines() const override { return lineLogic().getLineType(); }

    // The game prices its own state, so the spin has to be written back first. Afterwards the
    // effects, wins and awarded free spins are read anew, since pricing may change them, and the
    // specials are taken back because the write-back moved them away. The other fields stay as the
    // step left them.
    void evaluate(Spin& spin) const override {
        writeBack(spin);
        GameMode::repeatAddEffect();
        GameLineLogic& lines = lineLogic();
        spin.effects = EffectQueue(lines.getQueuedEffects());
        spin.wins = lines.takeSpinValidLineInfo();
        spin.respins.specials = std::move(DataCenter::SharedDataCenter()->respin.spinSpecialInfo);
        spin.freeSpins.awarded = lines.getNextFreeTimes();
    }
};

void followReelRuns(ReelRuns runs) {
    if (runs == ReelRuns::Kept) {
        return;
    }
    GameLineLogic& lines = lineLogic();
    if (runs == ReelRuns::FromScatters) {
        lines.repeatScatterAction();
    } else {
        lines.repeatScatterAndBonusAction();
    }
    // Comes after either recount, so that the lengths are set from the new runs.
    lines.setReelLenght();
}

/// Hands the game's spin, with the machine's "_leveldata.plist", to `step` and what it changed back to the
/// game. The spin's wins and specials are the game's own lists, taken for the step and handed back after it:
/// the game reads them through the spin until then.
template <class Step>
void onGameSpin(const engine::Json& levelData, const Step& step) {
    // Stands in when no level table is loaded, so the spin always has a table to refer to.
    static const CsvLevelsInfo kNoTable;
    // Held until the step and the write-back are done, which keeps the table alive for as long as
    // the spin uses it.
    const std::shared_ptr<const CsvLevelsInfo> level = CsvUtil::sharedCsvUtil()->getCsvLevelData();
    const GameLines gameLines;
    GameLineLogic& lines = lineLogic();
    DataCenter& data = *DataCenter::SharedDataCenter();
    Spin spin{
        .grid = grid::value(),
        .effects = EffectQueue(lines.getQueuedEffects()),
        .level = level ? *level : kNoTable,
        .levelData = levelData,
        .random = Draw::source(),
        .lines = gameLines,
        .mode = modeInPlay(),
        .bet = {.index = data.getLastBetValueIdx(), .total = data.getTotalBetNum()},
        .freeSpins = {.left = lines.getFreeSpinCount(), .awarded = lines.getNextFreeTimes()},
        .respins = {.left = data.respin.rewardSpinNum,
                    .specialsLocked = data.respin.isRespinReelMode,
                    .specials = std::move(data.respin.spinSpecialInfo)},
        .wins = lines.takeSpinValidLineInfo(),
        .multipliedWilds = outcome().getVecStructMultipleWild(),
        .bigWinOwed = outcome().getIsInBigWinCtrl(),
    };
    step(spin);
    writeBack(spin);
    followReelRuns(spin.reelRuns);
}

} // namespace

void RulesAdapter::run(void (SpinRules::*step)(Spin&)) {
    SpinRules& rules = spinRules();
    onGameSpin(getLevelData(), [&rules, step](Spin& spin) { (rules.*step)(spin); });
}

void RulesAdapter::runOnSpin(const std::function<void(Spin&)>& step) {
    onGameSpin(getLevelData(), step);
}

// The step works on `cells`, and the game's grid follows only at the write-back. Wins, effects and
// reel runs are not touched, so nothing is priced again here.
void RulesAdapter::runOnGrid(const std::function<void(SymbolGrid&, engine::Random&)>& step) {
    SymbolGrid cells = grid::value();
    step(cells, Draw::source());
    grid::writeBack(cells);
}

// Called before the drawn grid is first priced, so what the rules change here is already in the
// first wins.
void RulesAdapter::operatNextSpinInfoBeforeLine() {
    run(&SpinRules::beforeLines);
}

// Called after the mode's own feature draws, and before a grid that was only marked is priced in
// full.
void RulesAdapter::operatNextSpinInfo() {
    run(&SpinRules::drawn);
}

// Called after the mode's rewrites of the stopped spin, so the rules see their result.
void RulesAdapter::setNowSpinEffect() {
    run(&SpinRules::stopped);
}
