#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/ruzovide/RuzovIdeRules.h"

/// RuzovIde's rules in play: `RuzovIdeRules` over the game's spin, and what the screen reads of the spin that
/// stopped.
class GameModeRuzovIde : public GameModeWith<RuzovIdeRules, &RuzovIdeRules::present> {
public:
    /// The have-bonus flag says, from the draw on, whether the spin has a bonus symbol that calls up wilds.
    void operatNextSpinInfo() override {
        GameModeWith::operatNextSpinInfo();
        setHaveBouns(rules().haveBonus());
    }
};
