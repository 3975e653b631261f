/*
 * Clears the shared outcome control's fixed reel and fixed big wild on construction.
 */
#include "themes/zizo/GameModeZevi.h"

#include "outcome/ProbabilityCtrl.h"

GameModeZevi::GameModeZevi() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    outcome.setFixReelNum(-1);
    outcome.setHaveFixBigWild(false);
}
