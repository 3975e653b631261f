#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/dodazezar/DodAzezarRules.h"
#include "themes/link/LinkGameMode.h"

/// DodAzezar's rules in play: keeps the outcome control's reward-spin state with the series and tells the
/// screen the respins left.
class GameModeDodAzezar : public RulesAdapter {
public:
    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;

    DodAzezarRules& rules() { return m_rules; }
    const DodAzezarRules& rules() const { return m_rules; }

protected:
    SpinRules& spinRules() override { return m_rules; }

private:
    LinkGameInPlay m_game;
    DodAzezarRules m_rules{m_game};
};
