/*
 * Hands the outcome control's forced-line flag to the rules before the base class prepares the
 * spin, because `ZiruViduRules::drawn` reads it.
 */
#include "themes/ziruvidu/GameModeZiruVidu.h"

#include "outcome/ProbabilityCtrl.h"
#include "themes/fixedreel/FixedReelGameMode.h"

GameModeZiruVidu::GameModeZiruVidu() {
    fixedreel::clearReelInPlay();
}

void GameModeZiruVidu::operatNextSpinInfo() {
    rules().setLineForced(ProbabilityCtrl::SharedProbaInfo()->getHasForcedLine());
    GameModeWith::operatNextSpinInfo();
}
