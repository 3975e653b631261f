#include "themes/ziruvidu/GameModeZiruVidu.h"

#include "outcome/ProbabilityCtrl.h"

GameModeZiruVidu::GameModeZiruVidu() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    outcome.setFixReelNum(-1);
    outcome.setHaveFixBigWild(false);
}

void GameModeZiruVidu::operatNextSpinInfo() {
    rules().setLineForced(ProbabilityCtrl::SharedProbaInfo()->getHasForcedLine());
    GameModeWith::operatNextSpinInfo();
}
