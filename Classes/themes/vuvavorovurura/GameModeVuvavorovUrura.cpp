/*
 * Hands the rules what they need from the game's shared state: the cycle reset and reward-spin
 * state before each spin, and the random source, spin count and total bet for an offer.
 */
#include "themes/vuvavorovurura/GameModeVuvavorovUrura.h"

#include "lines/GameLineLogic.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/DataCenter.h"
#include "util/Draw.h"

void GameModeVuvavorovUrura::operatNextSpinInfo() {
    DataCenter& state = *DataCenter::SharedDataCenter();
    // The exchange clears the flag as it reads it, so one request restarts the cycle once.
    if (std::exchange(state.outcome.isScheduleReset, false)) {
        rules().restartCycle();
    }
    rules().setRewardSpinsRun(ProbabilityCtrl::SharedProbaInfo()->getRewardAutoSpinState());
    GameModeWith::operatNextSpinInfo();
}

std::int64_t GameModeVuvavorovUrura::adjustRewardCoinPro() {
    const GameLineLogic& lines = *GameLineLogic::SharedLineInfo();
    const int left = lines.getFreeSpinCount();
    const int spins = left != 0 ? left : lines.getCurrFreeSpinEffectTimes();
    return rules().adjustRewardCoinPro(Draw::source(), spins,
                                       DataCenter::SharedDataCenter()->getTotalBetNum());
}
