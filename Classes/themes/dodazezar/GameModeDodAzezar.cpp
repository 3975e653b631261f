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
    const int before = m_rules.getRewardSpinNum();
    RulesAdapter::setNowSpinEffect();
    ProbabilityCtrl::SharedProbaInfo()->setRewardAutoSpinState(!m_rules.idle());
    if (m_rules.getRewardSpinNum() != before || m_rules.getRewardSpinNum() == DodAzezarRules::kRespins) {
        engine::post(ScreenMessage::kShowRewardSpins);
    }
}
