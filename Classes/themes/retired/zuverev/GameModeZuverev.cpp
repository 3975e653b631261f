#include "themes/retired/zuverev/GameModeZuverev.h"

#include "outcome/ProbabilityCtrl.h"
#include "themes/fixedreel/FixedReelGameMode.h"

GameModeZuverev::GameModeZuverev() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    outcome.setFixReelNum(-1);
    outcome.setHaveFixBigWild(false);
}

void GameModeZuverev::operatNextSpinInfo() {
    fixedreel::setReelInPlay(-1);
    GameModeWith::operatNextSpinInfo();
    fixedreel::setReelInPlay(rules().outcomeFixedReel());
    fixedreel::quietReelInFreeSpins(rules().quietReel());
}
