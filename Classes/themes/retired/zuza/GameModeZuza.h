#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/zuza/ZuzaRules.h"

/// Zuza's rules in play: `ZuzaRules` over the game's spin, and what the screen reads of the spin that
/// stopped.
class GameModeZuza : public GameModeWith<ZuzaRules, &ZuzaRules::present> {
public:
};
