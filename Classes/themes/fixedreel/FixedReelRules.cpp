/*
 * Rewrites cells of a spin's grid around the one reel kept in `m_fixedReel`. `rulekit` does the
 * moving and filling; this class tells it which reel. Derived rules can pick cells with
 * `cellsOffFixedReel` and later hand them to `turnWild`, which covers the reel as well when asked.
 */
#include "themes/fixedreel/FixedReelRules.h"

#include "themes/common/CellRules.h"
#include "themes/common/ScatterMoveRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <array>

bool FixedReelRules::moveOffFixedReel(Spin& spin, TAG_SYMBOL_TYPE type) const {
    const std::array kept{m_fixedReel};
    return rulekit::moveOffReels(spin, type, kept);
}

void FixedReelRules::coverFixedReel(Spin& spin) const {
    rulekit::fillReel(spin.grid, m_fixedReel, SYMBOL_WILD);
}

void FixedReelRules::turnWild(Spin& spin, std::initializer_list<const std::vector<MatrixPos>*> cells,
                              bool coverReel) const {
    // A copy, since the cells are overwritten next. Cells that were wild already leave the grid
    // equal to it, so they count as no change.
    const SymbolGrid before = spin.grid;
    for (const std::vector<MatrixPos>* list : cells) {
        spin.grid.putAll(*list, SYMBOL_WILD);
    }
    if (coverReel) {
        coverFixedReel(spin);
    }
    rulekit::repeatAddEffectIfChanged(spin, before);
}

std::vector<MatrixPos> FixedReelRules::cellsOffFixedReel(const SymbolGrid& grid,
                                                         std::span<const TAG_SYMBOL_TYPE> excluded) const {
    std::vector<MatrixPos> cells = grid.cells();
    std::erase_if(cells, [&](const MatrixPos& cell) {
        return onFixedReel(cell) || std::ranges::find(excluded, grid.at(cell)) != excluded.end();
    });
    return cells;
}
