#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/rorovur/RorovurRules.h"

/// Rorovur's rules in play: `RorovurRules` over the game's spin, and what the screen reads of the spin that
/// stopped.
class GameModeRorovur : public GameModeWith<RorovurRules, &RorovurRules::present> {
public:
    std::vector<MatrixPos> getChangeWildPos() const { return rules().getChangeWildPos(); }
    std::vector<MatrixPos> getMoveWildPos() const { return rules().getMoveWildPos(); }
    const std::vector<MatrixPos>& getNextTwoWildPos() const { return rules().getNextTwoWildPos(); }
    TAG_SYMBOL_TYPE getChangeWildType() const { return rules().getChangeWildType(); }
    const MatrixPos& getTheOnlyBounsPos() const { return rules().getTheOnlyBounsPos(); }
    int getArrMultyStore(int index) const { return rules().getArrMultyStore(index); }
};
