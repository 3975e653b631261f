#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/vuruv/DeathRules.h"

/// Vuruv's rules in play: `DeathRules` over the game's spin, and the cells of the stopped spin that its
/// screen reads while the strike plays.
class GameModeDeath : public GameModeWith<DeathRules, &DeathRules::present> {
public:
    /// The stopped spin's big-wild cells: each the cell whose 9 grows into the big wild of its reel.
    std::vector<MatrixPos> getVecFreespinChangeBigWild() const { return rules().presentedBigWildCells(); }
    /// The stopped spin's further cells that turn wild.
    std::vector<MatrixPos> getVecSymbolChangeToWildPos() const {
        return rules().presentedChangeToWildCells();
    }
};
