/*
 * Hands the shared outcome control its fixed reel: -1 when the mode is built, then the rules'
 * choice once the base draw has set it.
 */
#include "themes/retired/ruvudaz/GameModeRuvUdaz.h"

#include "outcome/ProbabilityCtrl.h"

namespace {

void holdReel(int reel) {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    outcome.setFixReelNum(reel);
    outcome.setHaveFixBigWild(false);
}

} // namespace

GameModeRuvUdaz::GameModeRuvUdaz() {
    holdReel(-1);
}

void GameModeRuvUdaz::operatNextSpinInfo() {
    GameModeWith::operatNextSpinInfo();
    holdReel(rules().outcomeFixedReel());
}
