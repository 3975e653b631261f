#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/zezuzu/ZezUzuRules.h"

/// ZezUzu's rules in play: `ZezUzuRules` over the game's spin, and what the screen reads of the spin that
/// stopped.
class GameModeZezUzu : public GameModeWith<ZezUzuRules, &ZezUzuRules::present> {
public:
};
