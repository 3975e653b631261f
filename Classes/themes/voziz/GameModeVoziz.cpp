/*
 * Publishes the drawn choice under kChoiceKey after the base draw, and puts it back into the rules
 * before the base stop step.
 */
#include "themes/voziz/GameModeVoziz.h"

#include "lines/SpinContext.h"
#include "outcome/ProbabilityCtrl.h"

void GameModeVoziz::operatNextSpinInfo() {
    ProbabilityCtrl::SharedProbaInfo()->setFixReelNum(-1);
    GameModeWith::operatNextSpinInfo();
    spin::publish(VozizRules::kChoiceKey, rules().choice());
}

void GameModeVoziz::setNowSpinEffect() {
    rules().setChoice(spin::published(VozizRules::kChoiceKey));
    GameModeWith::setNowSpinEffect();
}
