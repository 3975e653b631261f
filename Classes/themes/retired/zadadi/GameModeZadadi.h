#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/zadadi/ZadadiRules.h"

/// Zadadi's rules in play: `ZadadiRules` over the game's spin, and what the screen reads of the spin that
/// stopped.
class GameModeZadadi : public GameModeWith<ZadadiRules, &ZadadiRules::present> {
public:
};
