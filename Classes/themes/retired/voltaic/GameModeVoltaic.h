#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/voltaic/VoltaicRules.h"

/// Voltaic's rules in play: `VoltaicRules` over the game's spin, and what the screen reads of the spin that
/// stopped.
class GameModeVoltaic : public GameModeWith<VoltaicRules, &VoltaicRules::present> {
public:
};
