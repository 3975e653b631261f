#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/voziz/VozizRules.h"

/// Voziz's rules in play: no fixed reel, and the spin's big wild reels handed between rules and screen
/// through the cell store.
class GameModeVoziz : public GameModeWith<VozizRules> {
public:
    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;
};
