/*
 * Places Rureru's pairs while a spin's outcome is drawn and turns them wild once the reels have
 * stopped. The first step breaks pairs left by chance and, unless the spin awards free spins,
 * places its own; the second makes those reels wild and adds the set piece's effect. Both work on
 * m_pairs and m_iSpecialCol, so stopped must follow the drawn of the same spin, and an empty
 * m_pairs tells it to leave the grid alone.
 */
#include "themes/rureru/RureruRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <ranges>

using namespace rulekit;

namespace {

constexpr TAG_SYMBOL_TYPE kLowestBreaker = SYMBOL_SCORE_7;
constexpr TAG_SYMBOL_TYPE kHighestBreaker = SYMBOL_SCORE_1;

bool reelAll(const SymbolGrid& grid, int reel, TAG_SYMBOL_TYPE type) {
    const std::vector<MatrixPos> cells = cellsOfReel(grid, reel);
    // all_of holds for an empty list, so a reel without cells is ruled out first.
    return !cells.empty() &&
           std::ranges::all_of(cells, [&](const MatrixPos& cell) { return grid.at(cell) == type; });
}

} // namespace

bool RureruRules::getColIsAllJulie(const SymbolGrid& grid, int reel) {
    return reelAll(grid, reel, kRureru);
}

bool RureruRules::getColIsAllRomeo(const SymbolGrid& grid, int reel) {
    return reelAll(grid, reel, kRomeo);
}

bool RureruRules::isPairInLine(const Spin& spin, int reel) {
    return std::ranges::any_of(spin.wins, [reel](const LineInfoTag& win) {
        return std::ranges::any_of(win.winCells, [reel](const MatrixPos& cell) { return cell.y == reel; });
    });
}

int RureruRules::getRandomNum(const Spin& spin) {
    return drawAgainstFirst(spin.random, spin.mode.inFreeSpins ? spin.level.vecFsPairSymbolProb
                                                               : spin.level.vecPairSymbolProb);
}

int RureruRules::randomSpecialShowCol(const Spin& spin) {
    return drawAgainstFirst(spin.random, spin.level.vecSpecialShowColProb);
}

// ---- While the outcome is drawn.

void RureruRules::drawn(Spin& spin) {
    // Cleared ahead of the early return, or stopped would turn the last spin's pairs wild on a
    // spin that awards free spins.
    m_pairs.clear();
    const bool broke = breakChancePairs(spin);
    if (spin.effects.contains(EFFECT_FREE_SPIN)) {
        // No pairs on a spin that awards free spins; a broken pair still changed what it pays.
        if (broke) {
            repeatAddEffect(spin);
        }
        return;
    }
    setPiarCoLInfo(spin);
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

bool RureruRules::breakChancePairs(Spin& spin) {
    bool broke = false;
    for (int reel = 0; reel + 1 < spin.grid.reels(); ++reel) {
        if (!getColIsAllJulie(spin.grid, reel) || !getColIsAllRomeo(spin.grid, reel + 1)) {
            continue;
        }
        const int row = Draw::below(spin.random, spin.grid.rows());
        // The low bit picks the reel: 0 the Rureru reel, 1 the Romeo reel beside it.
        const int broken = reel + static_cast<int>(Draw::raw(spin.random) & 1U);
        const int type = kLowestBreaker + Draw::below(spin.random, kHighestBreaker - kLowestBreaker + 1);
        // The row was drawn for the whole grid, so a shorter reel clamps it: row 3 on a reel of
        // three rows becomes row 2.
        spin.grid.put({.x = std::min(row, spin.grid.rowsOn(broken) - 1), .y = broken},
                      static_cast<TAG_SYMBOL_TYPE>(type));
        broke = true;
    }
    return broke;
}

void RureruRules::setPiarCoLInfo(Spin& spin) {
    const int count = std::min(getRandomNum(spin), kMostPairs);
    m_iSpecialCol = randomSpecialShowCol(spin);
    std::vector<int> used;
    const auto fits = [&](int romeo) {
        // Only the Rureru reel must be unused, so pairs can overlap one way: after Romeo on 3,
        // Romeo on 2 fits and refills reel 2, but after Romeo on 2, Romeo on 3 is refused.
        return romeo >= 1 && romeo < spin.grid.reels() && std::ranges::find(used, romeo - 1) == used.end();
    };
    for (int pair = 0; pair < count; ++pair) {
        // The reel just placed no longer fits, as its left neighbour is used, so each pair after
        // the first is redrawn. If that fails, m_iSpecialCol still names the last pair's Romeo
        // reel, which stopped relies on.
        if (!fits(m_iSpecialCol)) {
            // Drawn again until it fits; when no reel the row can give fits, no more pairs.
            const std::optional<int> redrawn =
                drawAgainstFirstFitting(spin.random, spin.level.vecSpecialShowColProb, fits);
            if (!redrawn) {
                break;
            }
            m_iSpecialCol = *redrawn;
        }
        const int romeo = m_iSpecialCol;
        fillReel(spin.grid, romeo - 1, kRureru);
        fillReel(spin.grid, romeo, kRomeo);
        used.push_back(romeo - 1);
        used.push_back(romeo);
        m_pairs.push_back({.first = {.x = 0, .y = romeo - 1}, .second = {.x = 0, .y = romeo}});
    }
}

// ---- When the reels have stopped.

void RureruRules::stopped(Spin& spin) {
    if (m_pairs.empty()) {
        return;
    }
    std::vector<int> reels;
    for (const ChangeWildPair& pair : m_pairs) {
        reels.push_back(pair.first.y);
        reels.push_back(pair.second.y);
    }
    wildReels(spin.grid, reels);
    repeatAddEffect(spin);
    // Only the last pair's Romeo reel is asked: the set piece plays when a winning line crosses it.
    if (isPairInLine(spin, m_iSpecialCol)) {
        spin.effects.add(kPair);
    }
}
