/*
 * Shapes the grid of each free spin around three travelling wilds. While the outcome is drawn,
 * drawn writes any forced grid, clears stray wilds, places the travellers and only then evaluates
 * the lines. stopped raises the effect through which the screen calls advance, and advance moves
 * the positions that the next drawn will use. It must therefore run once per free spin, between
 * the two draws.
 */
#include "themes/sun/SunRules.h"

#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

namespace {

// The codes of the forced grids that one write draws once: b 0 or 1, c 2 to 4, u 5 to 7.
constexpr int kB = -10;
constexpr int kC = -11;
constexpr int kU = -12;

using Rows = std::array<std::array<int, GridPattern::kReels>, 3>;

/// The five forced grids, by row from the bottom, reels left to right.
constexpr std::array<Rows, SunRules::kForcedSteps> kForcedGrids{{
    {{{kU, kU, cell::kR, kB, cell::kR},
      {kC, kB, cell::kR, cell::kR, cell::kR},
      {kB, kB, cell::kR, kU, cell::kR}}},
    {{{kC, kC, cell::kR, cell::kR, cell::kR},
      {kB, cell::kR, kB, cell::kR, cell::kR},
      {kU, kU, cell::kR, cell::kR, cell::kR}}},
    {{{kB, kB, cell::kR, cell::kR, cell::kR},
      {kB, cell::kR, kB, kC, cell::kR},
      {kC, kC, cell::kR, kB, cell::kR}}},
    {{{cell::kL, cell::kH, cell::kR, cell::kR, cell::kR},
      {cell::kL, cell::kH, cell::kR, cell::kR, cell::kR},
      {cell::kL, cell::kH, cell::kR, cell::kR, cell::kR}}},
    {{{cell::kL, cell::kH, cell::kR, cell::kR, cell::kR},
      {cell::kL, cell::kH, cell::kR, cell::kR, cell::kR},
      {cell::kL, cell::kH, cell::kR, cell::kR, cell::kR}}},
}};

const PatternRanges kForcedRanges{
    .random = SymbolRange{1, 8}, .low = SymbolRange{3, 5}, .high = SymbolRange{6, 8}};

bool onAWin(const std::vector<LineInfoTag>& wins, const MatrixPos& cell) {
    return std::ranges::any_of(wins, [&](const LineInfoTag& win) {
        return std::ranges::find(win.winCells, cell) != win.winCells.end();
    });
}

} // namespace

// ---- While the outcome is drawn.

void SunRules::drawn(Spin& spin) {
    // True only for a series won outside free spins, so more free spins won during a series leave
    // the wilds where they are.
    const bool seriesBegins =
        !spin.mode.inFreeSpins && spin.freeSpins.left == 0 && spin.effects.contains(EFFECT_FREE_SPIN);
    if (seriesBegins) {
        for (int row = 0; row < kTravellers; ++row) {
            setSpecialSymbolPos({.x = row, .y = spin.grid.reels() - 1}, row);
        }
    }
    if (spin.mode.inFreeSpins) {
        if (takeOwedBigWin(spin)) {
            // The countdown is also the step: this spin writes grid 5 and the next four write 4,
            // 3, 2 and 1, so the table is used from its last entry to its first. Another owed win
            // starts again at 5.
            m_countdown = kForcedSteps;
            ctrlBigMegaWinForPanning(spin, m_countdown);
            m_countdown = kForcedSteps - 1;
        } else if (m_countdown > 0) {
            ctrlBigMegaWinForPanning(spin, m_countdown);
            --m_countdown;
        }
        for (int row = 0; row < kTravellers; ++row) {
            for (int reel = 0; reel < spin.grid.reels(); ++reel) {
                const MatrixPos cell{.x = row, .y = reel};
                if (spin.grid.at(cell) == SYMBOL_WILD) {
                    // The bound is exclusive, so the draw runs from 0 to SYMBOL_SCORE_1.
                    spin.grid.put(cell, Draw::below(spin.random, SYMBOL_SCORE_1 + 1));
                }
            }
            // Placed after the loop, which would otherwise replace this wild too, and after the
            // forced grid, which it overrides.
            spin.grid.put(getSpecialSymbolPos(row), SYMBOL_WILD);
        }
        // The last free spin drops the remaining forced grids, so they do not run on into a later
        // series.
        if (spin.freeSpins.left == 1) {
            m_countdown = 0;
        }
    }
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

void SunRules::ctrlBigMegaWinForPanning(Spin& spin, int step) const {
    if (step < 1 || step > kForcedSteps) {
        return;
    }
    // Each code is drawn once per call, so all cells marked with it get the same symbol. If c
    // comes out as 3, every kC cell becomes 3. Codes other than these three pass through to
    // writePattern.
    const int b = static_cast<int>(Draw::raw(spin.random) & 1U);
    const int c = Draw::below(spin.random, 3) + 2;
    const int u = Draw::below(spin.random, 3) + 5;
    // Reel by reel, and up each reel from row 0.
    GridPattern pattern{.rowCount = 3, .order = RowOrder::BottomUp};
    const Rows& rows = kForcedGrids[static_cast<std::size_t>(step - 1)];
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t reel = 0; reel < rows[row].size(); ++reel) {
            const int code = rows[row][reel];
            pattern.rows[row][reel] = code == kB ? b : code == kC ? c : code == kU ? u : code;
        }
    }
    writePattern(spin.random, spin.grid, pattern, kForcedRanges, {});
}

// ---- When the reels have stopped.

void SunRules::stopped(Spin& spin) {
    if (spin.mode.inFreeSpins) {
        spin.effects.add(kTravel);
    }
}

SunRules::Advance SunRules::advance(const std::vector<LineInfoTag>& wins) {
    Advance result;
    for (int row = 0; row < kTravellers; ++row) {
        const MatrixPos cell = getSpecialSymbolPos(row);
        if (cell.y == 0) {
            // Drops the rows already listed, so that refilling the list names each row once.
            result.held.clear();
            for (int each = 0; each < kTravellers; ++each) {
                result.held.push_back(each);
            }
            break;
        }
        if (onAWin(wins, cell)) {
            result.held.push_back(cell.x);
        } else {
            // The reel cannot fall below 0, because reel 0 was handled above. A wild that starts
            // on reel 4 and never wins reaches reel 0 after four free spins.
            setSpecialSymbolPos({.x = cell.x, .y = cell.y - 1}, cell.x);
            result.moving.push_back(cell.x);
        }
    }
    return result;
}
