#include "themes/vuruv/DeathRules.h"

#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

namespace {

/// The fewest and the most further wilds that an owed big win gives.
constexpr int kBigWinFewest = 4;
constexpr int kBigWinSpread = 3;

/// A pay symbol from 1 to 8: never the 9 that marks a big wild.
TAG_SYMBOL_TYPE cleanSymbol(engine::Random& random) {
    constexpr std::uint32_t kLowBits = 7;
    return static_cast<TAG_SYMBOL_TYPE>((Draw::raw(random) & kLowBits) + 1);
}

} // namespace

// ---- While the outcome is drawn.

void DeathRules::drawn(Spin& spin) {
    m_vecFreespinChangeBigWild.restart();
    m_vecSymbolChangeToWildPos.restart();
    if (!spin.mode.inFreeSpins) {
        return;
    }
    const SymbolGrid drawnGrid = spin.grid;
    std::vector<int> freeReels = cleanGrid(spin);
    // A spin that wins more free spins only loses its wilds and 9s.
    if (spin.freeSpins.awarded < 1) {
        placeBigWildCells(spin, freeReels);
        if (!m_vecFreespinChangeBigWild.working().empty()) {
            drawChangeToWildCells(spin, freeReels);
        }
    }
    // The reels stop on the cleaned grid, which is what this spin pays until its wilds come.
    repeatAddEffectIfChanged(spin, drawnGrid);
}

std::vector<int> DeathRules::cleanGrid(Spin& spin) {
    for (const MatrixPos& cell : spin.grid.holding({SYMBOL_WILD})) {
        spin.grid.put(cell, cleanSymbol(spin.random));
    }
    std::vector<int> reels;
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        reels.push_back(reel);
        for (const MatrixPos& cell : cellsOfReel(spin.grid, reel)) {
            if (spin.grid.at(cell) == SYMBOL_SCORE_9) {
                spin.grid.put(cell, cleanSymbol(spin.random));
            }
        }
    }
    return reels;
}

void DeathRules::placeBigWildCells(Spin& spin, std::vector<int>& freeReels) {
    const int count = drawAgainstFirst(spin.random, spin.level.vecFreespinChangeSpecialBigwild);
    for (int placed = 0; placed < count; ++placed) {
        // The reel, then the row; the reel is drawn again while it is taken (the row stays), and when every
        // reel the row can give is taken, no more.
        const auto free = [&](int drawnReel) { return std::ranges::count(freeReels, drawnReel) > 0; };
        std::optional<int> reel = drawAgainstFirst(spin.random, spin.level.vecSpecialShowColProb);
        const int row = Draw::below(spin.random, spin.grid.rows());
        if (!free(*reel)) {
            reel = drawAgainstFirstFitting(spin.random, spin.level.vecSpecialShowColProb, free);
        }
        if (!reel) {
            return;
        }
        const MatrixPos cell{.x = std::min(row, spin.grid.rowsOn(*reel) - 1), .y = *reel};
        spin.grid.put(cell, SYMBOL_SCORE_9);
        std::erase(freeReels, *reel);
        m_vecFreespinChangeBigWild.working().push_back(cell);
    }
}

void DeathRules::drawChangeToWildCells(Spin& spin, const std::vector<int>& freeReels) {
    std::vector<MatrixPos> candidates;
    for (int row = 0; row < spin.grid.rows(); ++row) {
        for (const int reel : freeReels) {
            const MatrixPos cell{.x = row, .y = reel};
            if (spin.grid.contains(cell) && spin.grid.at(cell) != SYMBOL_BONUS) {
                candidates.push_back(cell);
            }
        }
    }
    int count = drawAgainstFirst(spin.random, spin.level.vecSymbolChangeToWildProb);
    if (spin.bigWinOwed) {
        count = Draw::below(spin.random, kBigWinSpread) + kBigWinFewest;
        spin.bigWinOwed = false;
    }
    count = std::min(count, static_cast<int>(candidates.size()));
    for (int taken = 0; taken < count; ++taken) {
        m_vecSymbolChangeToWildPos.working().push_back(Draw::take(spin.random, candidates));
    }
}

// ---- When the reels have stopped.

void DeathRules::stopped(Spin& spin) {
    present();
    if (!m_vecFreespinChangeBigWild.working().empty()) {
        std::vector<MatrixPos> wilds = m_vecSymbolChangeToWildPos.working();
        for (const MatrixPos& cell : m_vecFreespinChangeBigWild.working()) {
            std::ranges::copy(cellsOfReel(spin.grid, cell.y), std::back_inserter(wilds));
        }
        wildsAtStop(spin, wilds, kStrike);
    }
    // The machine plays no bonus game.
    spin.effects.remove(EFFECT_BONUS);
}
