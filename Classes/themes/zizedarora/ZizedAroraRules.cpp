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
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

void ZizedAroraRules::freeSpinRemoveSpecialSymbol(Spin& spin) {
    std::vector<int>& reels = m_changeCols.working();
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        const std::vector<MatrixPos> cells = cellsOfReel(spin.grid, reel);
        if (!cells.empty() && std::ranges::all_of(cells, [&](const MatrixPos& cell) {
                return spin.grid.at(cell) == SYMBOL_SCORE_9;
            })) {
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
    repeatAddEffect(spin);
    if (!m_changeCols.working().empty()) {
        spin.effects.add(kNineReels);
    }
}
