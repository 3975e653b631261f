#include "themes/duzado/DuzadoRules.h"

#include <algorithm>
#include <cstdlib>

using namespace rulekit;

namespace {

/// The cells that hold the type, reel by reel from the first, each from the bottom up.
std::vector<MatrixPos> cellsHolding(const SymbolGrid& grid, TAG_SYMBOL_TYPE type) {
    std::vector<MatrixPos> found;
    for (int reel = 0; reel < grid.reels(); ++reel) {
        for (const MatrixPos& cell : cellsOfReel(grid, reel)) {
            if (grid.at(cell) == type) {
                found.push_back(cell);
            }
        }
    }
    return found;
}

/// The grid awards free spins outside a round: a round starts with it.
bool startsARound(const Spin& spin) {
    return !spin.mode.inFreeSpins && spin.freeSpins.awarded > 0 && spin.freeSpins.left == 0;
}

} // namespace

// ---- While the outcome is drawn.

void DuzadoRules::drawn(Spin& spin) {
    m_butterflies.restart();
    m_pairs.restart();
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
    m_roundBegins = startsARound(spin);
    if (m_roundBegins) {
        // The round's big-wild reel is drawn once, on the grid that starts it, and held to its end.
        const int reel = drawAgainstFirst(spin.random, spin.level.vecRandomChangeBigPro);
        setFixedReel(reel < spin.grid.reels() ? reel : 0);
    }
    if (spin.mode.inFreeSpins) {
        replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_WILD);
        coverFixedReel(spin);
    }
    m_butterflies.working() = cellsHolding(spin.grid, kButterfly);
    findPairs(spin.grid);
    std::vector<MatrixPos>& butterflies = m_butterflies.working();
    if (spin.mode.inFreeSpins) {
        std::erase_if(butterflies, [this](const MatrixPos& cell) { return holds(m_pairs.working(), cell); });
    } else {
        butterflies.clear();
    }
    // The pairs and the butterflies keep their symbols until the reels stop.
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

void DuzadoRules::findPairs(const SymbolGrid& grid) {
    std::vector<MatrixPos>& pairs = m_pairs.working();
    for (const MatrixPos& partner : cellsHolding(grid, kPartner)) {
        for (const MatrixPos& butterfly : m_butterflies.working()) {
            if (butterfly.x == partner.x && std::abs(butterfly.y - partner.y) == 1 &&
                !holds(pairs, partner) && !holds(pairs, butterfly)) {
                pairs.push_back(butterfly);
                pairs.push_back(partner);
            }
        }
    }
}

// ---- When the reels have stopped.

void DuzadoRules::stopped(Spin& spin) {
    m_butterflies.present();
    m_pairs.present();
    const SymbolGrid before = spin.grid;
    for (const std::vector<MatrixPos>* cells : {&doublePos(), &changeWildPos()}) {
        for (const MatrixPos& cell : *cells) {
            spin.grid.put(cell, SYMBOL_WILD);
        }
    }
    // A pay belongs to the grid that is shown: priced again whenever a cell turned.
    repeatAddEffectIfChanged(spin, before);
    if (!doublePos().empty()) {
        spin.effects.add(kPairs);
    }
    if (spin.mode.inFreeSpins) {
        spin.effects.add(kButterflies);
    }
}
