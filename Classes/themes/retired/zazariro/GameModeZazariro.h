#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/zazariro/ZazariroRules.h"

/// Zazariro's rules in play: `ZazariroRules` over the game's spin. The rules hear of the outcome control's
/// guaranteed first free spin, and the screen reads what they kept of the spin that stopped.
class GameModeZazariro : public GameModeWith<ZazariroRules, &ZazariroRules::present> {
public:
    void operatNextSpinInfo() override;
};
