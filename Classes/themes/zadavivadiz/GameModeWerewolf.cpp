/*
 * Both overrides let the base class run first and then copy the rules' men to the shared outcome
 * control, so the copy holds what the base call left.
 */
#include "themes/zadavivadiz/GameModeWerewolf.h"

#include "outcome/ProbabilityCtrl.h"

void GameModeWerewolf::operatNextSpinInfo() {
    GameModeWith::operatNextSpinInfo();
    ProbabilityCtrl::SharedProbaInfo()->setVecExistBonusChangeBigWildPos(
        rules().getVecExistBonusChangeBigWildPos());
}

void GameModeWerewolf::setNowSpinEffect() {
    GameModeWith::setNowSpinEffect();
    ProbabilityCtrl::SharedProbaInfo()->setVecExistBonusChangeBigWildPos(
        rules().getVecExistBonusChangeBigWildPos());
}
