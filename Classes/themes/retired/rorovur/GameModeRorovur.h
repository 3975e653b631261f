#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/rorovur/RorovurRules.h"

/// Rorovur's rules in play: `RorovurRules` over the game's spin, and what the screen reads of the spin that
/// stopped.
class GameModeRorovur : public GameModeWith<RorovurRules, &RorovurRules::present> {
public:
};
