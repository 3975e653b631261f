#include "themes/zizedarora/ZizedAroraRules.h"

#include "engine/core/Random.h"
#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

// ---- While the outcome is drawn.

void ZizedAroraRules::drawn(Spin& spin) {
    m_changeCols.restart();
    m_fixedReel = -1;
    freeSpinRemoveSpecialSymbol(spin);
    if (spin.mode.inFreeSpins) {
        freespinChangeBigWildCol(spin);
    }
    repetCalcLine(spin);
}

void ZizedAroraRules::repetCalcLine(Spin& spin) {
    // Outside free spins the draw writes no cell: the grid is the one that the game has just priced, and a
    // pricing again would most often give it back as it stands.
    const bool keeps = !spin.grid.anyWritten() && pricingAgainKeepsSpin(spin) && !awardsFreeSpins(spin);
    if (!keeps) {
        spin.evaluateLines();
    }
    m_pricedGrid = spin.grid;
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

void ZizedAroraRules::freeSpinRemoveSpecialSymbol(Spin& spin) {
    std::vector<int>& reels = m_changeCols.working();
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        const int rows = spin.grid.rowsOn(reel);
        int row = 0;
        while (row < rows && spin.grid.at({.x = row, .y = reel}) == SYMBOL_SCORE_9) {
            ++row;
        }
        if (rows > 0 && row == rows) {
            reels.push_back(reel);
        }
    }
    if (!spin.mode.inFreeSpins) {
        return;
    }
    // In free spins a reel of 9s keeps one cell of another symbol.
    for (const int reel : reels) {
        const int row = Draw::below(spin.random, spin.grid.rowsOn(reel));
        spin.grid.put({.x = row, .y = reel}, spin.random.between(SYMBOL_SCORE_8, SYMBOL_SCORE_1));
    }
    reels.clear();
}

void ZizedAroraRules::freespinChangeBigWildCol(Spin& spin) {
    const std::vector<int>& weights = spin.level.vecFsBigWildFullCol;
    int reel = Draw::weightedAfterFirst(spin.random, weights);
    if (spin.effects.contains(EFFECT_FREE_SPIN)) {
        // A retrigger's scatters stay uncovered: a reel that holds one is drawn again; when every reel holds
        // one, the first draw stands.
        const std::vector<int> open = reelsWithout(spin.grid, {SYMBOL_SCATTER});
        const auto fits = [&](int each) { return std::ranges::find(open, each) != open.end(); };
        if (!fits(reel)) {
            reel = drawWeightedAfterFirstFitting(spin.random, weights, fits).value_or(reel);
        }
    }
    fillReel(spin.grid, reel, SYMBOL_WILD);
    m_fixedReel = reel;
}

// ---- When the reels have stopped.

void ZizedAroraRules::stopped(Spin& spin) {
    preStoreEffectDate();
    wildReels(spin.grid, m_changeCols.working());
    // A stop that turned no reel wild shows the grid that the drawing priced.
    repeatAddEffectUnlessPriced(spin, m_pricedGrid);
    m_pricedGrid.reset();
    if (!m_changeCols.working().empty()) {
        spin.effects.add(kNineReels);
    }
}
