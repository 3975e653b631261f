#include "themes/retired/duvuzi/GameModeDuvuzi.h"

#include "outcome/ProbabilityCtrl.h"
#include "themes/fixedreel/FixedReelGameMode.h"

GameModeDuvuzi::GameModeDuvuzi() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    outcome.setFixReelNum(-1);
    outcome.setHaveFixBigWild(false);
}

void GameModeDuvuzi::operatNextSpinInfo() {
    GameModeWith::operatNextSpinInfo();
    fixedreel::setReelInPlay(rules().outcomeFixedReel());
    fixedreel::quietReelInFreeSpins(rules().getFixCol());
}
