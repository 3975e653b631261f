#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/zezodidod/ZezodidodRules.h"

/// Zezodidod's rules in play; whether the spin keeps a bonus symbol is the base's have-bonus flag.
class GameModeZezodidod : public GameModeWith<ZezodidodRules, &ZezodidodRules::preStoreEffectDate> {
public:
    void operatNextSpinInfo() override {
        m_bonusPos.clear();
        GameModeWith::operatNextSpinInfo();
    }
    bool getHaveBouns() const override { return rules().getHaveBouns(); }
    void setHaveBouns(bool have) override { rules().setHaveBouns(have); }
};
