#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/varozavo/VarozavoRules.h"

/// Varozavo's rules in play: `VarozavoRules` over the game's spin, and what the screen reads of the spin that
/// stopped.
class GameModeVarozavo : public GameModeWith<VarozavoRules, &VarozavoRules::present> {
public:
};
