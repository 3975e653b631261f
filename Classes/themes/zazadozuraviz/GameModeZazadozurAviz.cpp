/*
 * Wraps the shared spin preparation and stop handling, and copies the rules' reward state to the
 * outcome control after each, because either step may change it.
 */
#include "themes/zazadozuraviz/GameModeZazadozurAviz.h"

#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/DataCenter.h"

#include <algorithm>
#include <vector>

void GameModeZazadozurAviz::operatNextSpinInfo() {
    ProbabilityCtrl& control = *ProbabilityCtrl::SharedProbaInfo();
    if (machine::gameState().respin.rewardSpinNum == 0) {
        control.clearVecSpecialWildSymbolPos();
    }
    GameModeWith::operatNextSpinInfo();
    control.setRewardAutoSpinState(rules().rewardOn());
    control.setInVaildRewardAutoSpinState(rules().teases());
}

void GameModeZazadozurAviz::setNowSpinEffect() {
    if (rules().stopLeavesSpin()) {
        // This branch skips the base handling, so keepStop must still learn whether free spins
        // were queued: that bars a new reward round on the next draw.
        const std::vector<SymbolLinkTypeTag>& queued = GameLineLogic::SharedLineInfo()->getQueuedEffects();
        rules().keepStop(std::ranges::find(queued, EFFECT_FREE_SPIN) != queued.end());
    } else {
        GameModeWith::setNowSpinEffect();
    }
    ProbabilityCtrl::SharedProbaInfo()->setRewardAutoSpinState(rules().rewardOn());
}
