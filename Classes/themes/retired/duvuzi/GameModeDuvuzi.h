#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/duvuzi/DuvuziRules.h"

/// Duvuzi's rules in play: `DuvuziRules` over the game's spin. The outcome control holds the free spins'
/// column on their first spin, and the held column never waits for a scatter.
class GameModeDuvuzi : public GameModeWith<DuvuziRules, &DuvuziRules::present> {
public:
    /// No reel is fixed, and no big wild stands from another machine.
    GameModeDuvuzi();

    void operatNextSpinInfo() override;
};
