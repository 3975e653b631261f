/*
 * Decides which cells hold bonus symbols when a spin is drawn, and turns their reels wild when it
 * stops. drawn fills a working list of cells and may move or add bonus symbols in the grid;
 * stopped then presents that list, so readers of the presented cells get the new spin's only from
 * its stop on. In a MatrixPos here x is the row and y the reel.
 */
#include "themes/rizozur/RizozurRules.h"

#include <algorithm>

namespace {

std::vector<MatrixPos> byRow(std::vector<MatrixPos> cells) {
    std::ranges::sort(
        cells, [](const MatrixPos& a, const MatrixPos& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return cells;
}

/// The reel's lowest cell of the type.
std::optional<MatrixPos> lowest(const SymbolGrid& grid, int reel, TAG_SYMBOL_TYPE type) {
    for (const MatrixPos& cell : rulekit::cellsOfReel(grid, reel)) {
        if (grid.at(cell) == type) {
            return cell;
        }
    }
    return std::nullopt;
}

} // namespace

void RizozurRules::drawn(Spin& spin) {
    std::vector<MatrixPos>& bonusCells = m_bonusCells.working();
    const bool trigger = spin.effects.contains(EFFECT_FREE_SPIN);
    bonusCells = byRow(spin.grid.holding({SYMBOL_BONUS}));
    // A reel once for each of its bonus symbols, and on a trigger once for each of its scatters.
    std::vector<int> bonusReels;
    for (const MatrixPos& cell : bonusCells) {
        bonusReels.push_back(cell.y);
    }
    std::vector<int> scatterReels;
    if (trigger) {
        for (const MatrixPos& cell : byRow(spin.grid.holding({SYMBOL_SCATTER}))) {
            scatterReels.push_back(cell.y);
        }
    }
    // A spin outside free spins without a trigger keeps its grid as drawn, so it leaves before the
    // moves; its bonus cells are already noted.
    if (!spin.mode.inFreeSpins && !trigger) {
        spin.reelRuns = ReelRuns::FromScatters;
        return;
    }
    int added = spin.mode.inFreeSpins
                    ? rulekit::drawAgainstFirst(spin.random, spin.level.vecRandomFSBonusChangeBigWild)
                    : 0;
    // A scatter's reel does not turn wild on a trigger: its bonus moves to another reel.
    for (const int reel : scatterReels) {
        // Outside free spins, with scatters on reels 0, 1 and 2 and one bonus on reel 1, that
        // bonus is overwritten and added grows from 0 to 1, to be placed on reel 3 or 4 of five.
        if (const auto found = std::ranges::find(bonusReels, reel); found != bonusReels.end()) {
            bonusReels.erase(found);
            if (const std::optional<MatrixPos> cell = lowest(spin.grid, reel, SYMBOL_BONUS)) {
                spin.grid.put(*cell, Draw::below(spin.random, SYMBOL_SCORE_1 + 1));
            }
            ++added;
        }
    }
    std::vector<MatrixPos> candidates;
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        if (std::ranges::count(bonusReels, reel) > 0 || std::ranges::count(scatterReels, reel) > 0) {
            continue;
        }
        const std::optional<MatrixPos> cell =
            rulekit::drawFitting(spin.random, rulekit::cellsOfReel(spin.grid, reel),
                                 [&](const MatrixPos& each) { return spin.grid.at(each) != SYMBOL_BONUS; });
        if (cell) {
            candidates.push_back(*cell);
        }
    }
    // Each candidate comes from a different reel; when added exceeds the candidates, the surplus
    // is dropped.
    for (int placed = 0; placed < added && !candidates.empty(); ++placed) {
        spin.grid.put(Draw::take(spin.random, candidates), SYMBOL_BONUS);
    }
    bonusCells = byRow(spin.grid.holding({SYMBOL_BONUS}));
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

void RizozurRules::stopped(Spin& spin) {
    m_bonusCells.present();
    const std::vector<MatrixPos>& bonusCells = m_bonusCells.presented();
    // Two bonus cells on one reel fill it twice, with the same result.
    for (const MatrixPos& cell : bonusCells) {
        rulekit::fillReel(spin.grid, cell.y, SYMBOL_WILD);
    }
    // Read before repeatAddEffect, so what that call does to the effects cannot decide whether the
    // chest pick is added.
    const bool trigger = spin.effects.contains(EFFECT_FREE_SPIN);
    rulekit::repeatAddEffect(spin);
    if (trigger && !spin.mode.inFreeSpins) {
        spin.effects.add(kChestPick);
    }
    if (!bonusCells.empty()) {
        spin.effects.add(kLamps);
    }
    spin.effects.remove(EFFECT_BONUS);
}
