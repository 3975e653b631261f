/*
 * Passes the reel the rules hold wild to the shared outcome control after each draw; -1 stands for
 * none.
 */
#include "themes/ruzavezazid/GameModeRuzavEzaZid.h"

#include "outcome/ProbabilityCtrl.h"

GameModeRuzavEzaZid::GameModeRuzavEzaZid() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    outcome.setFixReelNum(-1);
    outcome.setHaveFixBigWild(false);
}

void GameModeRuzavEzaZid::operatNextSpinInfo() {
    GameModeWith::operatNextSpinInfo();
    ProbabilityCtrl::SharedProbaInfo()->setFixReelNum(rules().fixedReel());
}
