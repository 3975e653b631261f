#include "themes/dodazezar/GameModeDodAzezar.h"

#include "engine/core/Notifications.h"
#include "machine/screen/ScreenMessages.h"
#include "outcome/ProbabilityCtrl.h"

void GameModeDodAzezar::operatNextSpinInfo() {
    // The spin that starts a series is the player's own; only its respins are reward spins.
    const bool respin = !m_rules.idle();
    RulesAdapter::operatNextSpinInfo();
    ProbabilityCtrl::SharedProbaInfo()->setRewardAutoSpinState(respin);
}

void GameModeDodAzezar::setNowSpinEffect() {
    RulesAdapter::setNowSpinEffect();
    ProbabilityCtrl::SharedProbaInfo()->setRewardAutoSpinState(!m_rules.idle());
    // The counter follows each change that the stop made to the respins left, as the spin's start lowered
    // them.
    for (int told = 0; told < m_rules.toldRewardSpins(); ++told) {
        engine::post(ScreenMessage::kShowRewardSpins);
    }
}
