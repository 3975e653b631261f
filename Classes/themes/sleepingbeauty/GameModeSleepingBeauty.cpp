/*
 * Sets the shared probability info's fixed reel to -1 on construction.
 */
#include "themes/sleepingbeauty/GameModeSleepingBeauty.h"

#include "outcome/ProbabilityCtrl.h"

GameModeSleepingBeauty::GameModeSleepingBeauty() {
    ProbabilityCtrl::SharedProbaInfo()->setFixReelNum(-1);
}
