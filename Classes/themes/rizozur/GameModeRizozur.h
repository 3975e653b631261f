#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/rizozur/RizozurRules.h"

/// Rizozur's rules in play: `RizozurRules` over the game's spin.
class GameModeRizozur : public GameModeWith<RizozurRules> {
public:
    /// The bonus cells of the spin on screen, whose reels the lamps turn into big wilds.
    const std::vector<MatrixPos>& getBonusColVecPre() const { return rules().presentedBonusCells(); }
};
