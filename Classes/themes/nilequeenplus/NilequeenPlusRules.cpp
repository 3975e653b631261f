/*
 * Thins out the wilds while the outcome is drawn, then raises the line multipliers of the wins
 * once the reels have stopped.
 */
#include "themes/nilequeenplus/NilequeenPlusRules.h"

#include "themes/common/CellRules.h"

#include <algorithm>

void NilequeenPlusRules::drawn(Spin& spin) {
    if (spin.mode.inFreeSpins) {
        return;
    }
    const std::vector<MatrixPos> wilds = spin.grid.holding({SYMBOL_WILD});
    for (std::size_t later = 1; later < wilds.size(); ++later) {
        spin.grid.put(wilds[later], SYMBOL_SCORE_1);
    }
    // The lines were evaluated with wilds that are now gone, so they are evaluated again.
    if (wilds.size() > 1) {
        spin.evaluateLines();
    }
}

void NilequeenPlusRules::stopped(Spin& spin) {
    rulekit::repeatAddEffect(spin);
    const std::vector<MatrixPos> wilds = spin.grid.holding({SYMBOL_WILD});
    for (LineInfoTag& win : spin.wins) {
        for (const MatrixPos& wild : wilds) {
            if (rulekit::holds(win.winCells, wild)) {
                win.lineMultiplier *= kWildMultiplier;
            }
        }
    }
    if (!spin.mode.inFreeSpins) {
        m_multiplier = 0;
        return;
    }
    // On the third free spin, a win through two wilds has its multiplier raised by 2 * 2 * 3 = 12.
    m_multiplier = std::min(m_multiplier + 1, kHighestMultiplier);
    for (LineInfoTag& win : spin.wins) {
        win.lineMultiplier *= m_multiplier;
    }
    spin.effects.add(kMultiplier);
}
