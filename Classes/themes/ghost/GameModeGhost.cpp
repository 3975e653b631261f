#include "themes/ghost/GameModeGhost.h"

#include "lines/GameLineLogic.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/DataCenter.h"

namespace {

void clearFixedReel() {
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    outcome.setFixReelNum(-1);
    outcome.setHaveFixBigWild(false);
}

} // namespace

GameModeGhost::GameModeGhost() {
    DataCenter::SharedDataCenter()->respin.rewardSpinNum = 0;
    clearFixedReel();
}

void GameModeGhost::operatNextSpinInfo() {
    clearFixedReel();
    GameModeWith::operatNextSpinInfo();
    if (rules().freeSpinWildReel() >= 0) {
        ProbabilityCtrl::SharedProbaInfo()->setFixReelNum(rules().freeSpinWildReel());
    }
    // The reel held wild has nothing to wait for.
    const int held = rules().heldReel();
    GameLineLogic& lines = *GameLineLogic::SharedLineInfo();
    if (held >= 0) {
        const ReelActionType state = lines.getReelActionInfo(held);
        if (state == REEL_SPEED_UP || state == REEL_SPEED_UP_HIT) {
            lines.setReelNotHaveEffectIdx(held);
            lines.changeReelActionInfo(held, REEL_NORMAL);
        }
    }
}
