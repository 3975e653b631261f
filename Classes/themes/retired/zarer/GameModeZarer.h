#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/zarer/ZarerRules.h"

/// Zarer's rules in play: `ZarerRules` over the game's spin. What the dice pay is kept as the bonus's win;
/// the screen pays it with the spin's lines.
class GameModeZarer : public GameModeWith<ZarerRules, &ZarerRules::present> {
public:
    /// No reel is fixed, and no big wild stands from another machine.
    GameModeZarer();

    void setNowSpinEffect() override;
};
