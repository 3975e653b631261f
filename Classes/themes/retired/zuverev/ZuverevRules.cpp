/*
 * Shapes free spins in two stages: the draw covers the held reel with wilds and marks cells with a
 * second symbol, and the stop turns those marks wild before effects are added.
 */
#include "themes/retired/zuverev/ZuverevRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

// ---- While the outcome is drawn.

void ZuverevRules::drawn(Spin& spin) {
    // Clearing comes before the free-spin test, so an ordinary spin never keeps the last one's
    // marks.
    m_special.clear();
    m_column.update(spin, [] { return kWildReel; });
    if (!spin.mode.inFreeSpins) {
        return;
    }
    m_column.cover(spin.grid, SYMBOL_WILD);
    // Covering the reel changed the grid, so the lines are evaluated again.
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
    initSpecialSymbolPos(spin);
}

void ZuverevRules::initSpecialSymbolPos(Spin& spin) {
    // The special symbol stands only where it is put.
    replaceWithPaySymbols(spin.random, spin.grid, kSpecial);
    std::vector<MatrixPos> candidates = ordinaryCells(spin.grid);
    // The count is capped by the cells available: a draw of 5 with 3 candidates marks 3.
    const int count = std::min(Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeBigPro),
                               static_cast<int>(candidates.size()));
    for (int special = 0; special < count; ++special) {
        const MatrixPos cell = Draw::take(spin.random, candidates);
        spin.grid.put(cell, kSpecial);
        m_special.push_back(cell);
    }
}

// ---- When the reels have stopped.

void ZuverevRules::stopped(Spin& spin) {
    preStoreEffectDate();
    if (spin.mode.inFreeSpins) {
        spin.grid.putAll(m_special, SYMBOL_WILD);
    }
    repeatAddEffect(spin);
    if (spin.mode.inFreeSpins) {
        spin.effects.add(kChangeToWild);
    }
}
