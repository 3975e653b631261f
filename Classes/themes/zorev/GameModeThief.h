#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/zorev/ZorevRules.h"

/// Zorev's rules in play: `ZorevRules` over the game's spin.
class GameModeThief : public GameModeWith<ZorevRules, &ZorevRules::present> {
public:
    // The spin that has stopped, for the screen; good until the next one stops.
};
