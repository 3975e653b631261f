#pragma once

// What a machine's rules test builds its spins from: a level table that the test fills, a random source of
// its own, and pay lines along each row of the window, so that a test draws a grid and sees which rows pay.
// The source plays at the fixture's seed, or at the one that GAME_TEST_SEED names: what a test checks follows
// from the grid and draws it sets, at any seed.

#include "engine/core/Random.h"
#include "engine/io/Json.h"
#include "outcome/SpinRules.h"
#include "tables/CsvLevelsInfo.h"
#include "tests/support/SuiteSeed.h"
#include "tests/themes/common/GridPictures.h"
#include "tools/driver/LevelRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace pictures {

/// One pay line along each row of a window of five reels, the bottom row first.
inline std::vector<LineTypeTag> rowLines(int rows) {
    std::vector<LineTypeTag> lines;
    for (int row = 0; row < rows; ++row) {
        LineTypeTag line{.lineNo = row + 1};
        line.rowOnReel = {row, row, row, row, row, row};
        lines.push_back(line);
    }
    return lines;
}

class SpinFixture {
public:
    explicit SpinFixture(std::uint32_t seed, int rows = 3)
        : m_random(suiteSeed(seed)), m_lines(rowLines(rows)) {}

    /// A spin of the grid, priced; free spins run when the spin is a free one.
    Spin spinOf(const Picture& picture, SpinKind kind = SpinKind::Paid, int freeSpinsLeft = 0) {
        Spin spin = spinAt(picture, kind, freeSpinsLeft, 0);
        spin.evaluateLines();
        return spin;
    }

    /// A spin of the grid as the draw leaves it, its lines not priced, at a total bet of `kDrawnBet`: what
    /// the rules' own steps start from.
    static constexpr std::int64_t kDrawnBet = 100;
    Spin drawnSpinOf(const Picture& picture, SpinKind kind = SpinKind::Paid, int freeSpinsLeft = 0) {
        return spinAt(picture, kind, freeSpinsLeft, kDrawnBet);
    }

    /// Runs the rules on a spin as the game does once the draw is made: their last word on the grid, then
    /// their steps at the stop, where they queue their effects.
    template <class Rules>
    static void drawAndStop(Rules& rules, Spin& spin) {
        rules.drawn(spin);
        rules.stopped(spin);
    }

    /// A spin of the grid, priced, then drawn and stopped by the rules.
    template <class Rules>
    Spin playOf(Rules& rules, const Picture& picture, SpinKind kind = SpinKind::Paid, int freeSpinsLeft = 0) {
        Spin spin = spinOf(picture, kind, freeSpinsLeft);
        drawAndStop(rules, spin);
        return spin;
    }

    /// Expects the symbols written into cells that the rules drew one by one among `open`: each cell's draw,
    /// which takes one of the cells still open, comes before its symbol's in `cellsAndSymbols`.
    static void expectWrittenInDrawnCells(const Spin& spin, std::vector<MatrixPos> open,
                                          const std::vector<std::uint32_t>& cellsAndSymbols,
                                          const std::vector<TAG_SYMBOL_TYPE>& written,
                                          std::string_view what) {
        for (std::size_t each = 0; each < written.size(); ++each) {
            const auto taken = open.begin() + cellsAndSymbols[2 * each] % open.size();
            EXPECT_EQ(spin.grid.at(*taken), written[each]) << what << ", change " << each;
            open.erase(taken);
        }
    }

    CsvLevelsInfo m_level;
    engine::Random m_random;
    engine::Json m_levelData;

private:
    Spin spinAt(const Picture& picture, SpinKind kind, int freeSpinsLeft, std::int64_t totalBet) {
        return Spin{.grid = gridOf(picture),
                    .level = m_level,
                    .levelData = m_levelData,
                    .random = m_random,
                    .lines = m_lines,
                    .mode = {.kind = kind, .inFreeSpins = kind == SpinKind::Free},
                    .bet = {.total = totalBet},
                    .freeSpins = {.left = freeSpinsLeft}};
    }

    PayLineEvaluator m_lines;
};

} // namespace pictures
