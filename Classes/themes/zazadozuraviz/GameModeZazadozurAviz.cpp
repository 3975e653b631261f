#include "themes/zazadozuraviz/GameModeZazadozurAviz.h"

#include "machine/MachineServices.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/DataCenter.h"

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
    GameModeWith::setNowSpinEffect();
    ProbabilityCtrl::SharedProbaInfo()->setRewardAutoSpinState(rules().rewardOn());
}
