/*
 * Gives the rules a fresh copy of the round's state before each step, runs the step, and publishes
 * the vote cells after the steps that may have changed them.
 */
#include "themes/reriredu/GameModeReriredu.h"

#include "outcome/ProbabilityCtrl.h"
#include "state/DataCenter.h"

void GameModeReriredu::takeRound() {
    const DataCenter& state = *DataCenter::SharedDataCenter();
    rules().setRound({.borskBacked = state.getIsChoiceGirl(),
                      .choiceMade = state.getIsShowChoiceLayer(),
                      .guaranteedLineGiven = ProbabilityCtrl::SharedProbaInfo()->getHasForcedLine()});
}

void GameModeReriredu::putVoteCells() {
    if (!rules().takeVoteCellsChanged()) {
        return;
    }
    DataCenter& state = *DataCenter::SharedDataCenter();
    // An empty list reads as none.
    if (rules().voteCells().empty()) {
        state.eraseMatrixPosVec(kVoteCellsKey);
    } else {
        state.addMapForMatrixPos(kVoteCellsKey, rules().voteCells());
    }
}

void GameModeReriredu::operatNextSpinInfo() {
    takeRound();
    FixedReelGameMode::operatNextSpinInfo();
    putVoteCells();
}

// Nothing is published here, so the cell list stays as the step before left it.
void GameModeReriredu::setNowSpinEffect() {
    takeRound();
    FixedReelGameMode::setNowSpinEffect();
}

void GameModeReriredu::setInfoToMapByLevel() {
    takeRound();
    // No base step runs on this path, so the reel is handed over here, before the rules work on
    // the spin.
    rules().setFixedReel(fixedreel::reelInPlay());
    runOnSpin([this](Spin& spin) { rules().setInfoToMapByLevel(spin); });
    putVoteCells();
}

std::vector<MatrixPos> GameModeReriredu::voteCells() {
    return DataCenter::SharedDataCenter()->findMatrixPosVecForKey(kVoteCellsKey);
}
