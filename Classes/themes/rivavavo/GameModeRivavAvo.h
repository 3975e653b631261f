#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/rivavavo/RivavAvoRules.h"

/// RivavAvo's rules in play: `RivavAvoRules` over the game's spin, whose walk wilds and multiplying base
/// wilds multiply the lines through them by the slot mode's listed wild multipliers.
class GameModeRivavAvo : public GameModeWith<RivavAvoRules> {
public:
};
