/*
 * Copies the rules' fixed reel into the shared outcome for each free spin, and clears it on
 * construction and when the round ends, so none carries over.
 */
#include "themes/vezedur/GameModeVezedur.h"

#include "lines/SpinContext.h"
#include "outcome/ProbabilityCtrl.h"

void GameModeVezedur::forgetFixedReel() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    outcome.setFixReelNum(-1);
    outcome.setHaveFixBigWild(false);
}

GameModeVezedur::GameModeVezedur() {
    forgetFixedReel();
}

void GameModeVezedur::operatNextSpinInfo() {
    GameModeWith::operatNextSpinInfo();
    if (!spin::inFreeSpins()) {
        return;
    }
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    const int reel = rules().working().fixedReel;
    outcome.setFixReelNum(reel);
    // A negative reel means none is fixed; reel 0 counts as a real one.
    if (reel >= 0) {
        outcome.setBigSymbolColFull(reel);
    }
}

void GameModeVezedur::setNowSpinEffect() {
    GameModeWith::setNowSpinEffect();
    if (rules().roundEnded()) {
        forgetFixedReel();
    }
}
