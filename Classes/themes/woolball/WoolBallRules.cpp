#include "themes/woolball/WoolBallRules.h"

#include "themes/common/CellRules.h"
#include "themes/common/ForcedGridRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <utility>

using namespace rulekit;

namespace {

bool removeFrom(std::vector<MatrixPos>& cells, const MatrixPos& cell) {
    const auto found = std::ranges::find(cells, cell);
    if (found == cells.end()) {
        return false;
    }
    cells.erase(found);
    return true;
}

// The forced grids assume a window of three rows by five reels, and are written reel by reel, up each reel
// from row 0.
constexpr int kForcedRows = 3;
constexpr int kForcedReels = 5;

/// The first forced grid: low pictures on reel 0, high ones on reel 1, anything on the others, and one ball
/// on reel 3 or 4, chosen by `wildAt` (0 to 5: rows 0, 1, 2, each on reel 3, then 4).
GridPattern dividingGrid(int wildAt) {
    using namespace cell;
    GridPattern pattern{.rowCount = kForcedRows, .order = RowOrder::BottomUp};
    for (auto& row : pattern.rows) {
        row = {kL, kH, kR, kR, kR};
    }
    pattern.rows[static_cast<std::size_t>(wildAt / 2)][static_cast<std::size_t>(3 + wildAt % 2)] =
        SYMBOL_WILD;
    return pattern;
}

/// The second: a 9 between two equal low pictures on reel 0, anything else; the fixed wilds go over it.
constexpr GridPattern kMultiplyingGrid{
    .rowCount = kForcedRows,
    .rows = {{{cell::kA, cell::kR, cell::kR, cell::kR, cell::kR},
              {SYMBOL_SCORE_9, cell::kR, cell::kR, cell::kR, cell::kR},
              {cell::kA, cell::kR, cell::kR, cell::kR, cell::kR}}},
    .order = RowOrder::BottomUp,
};

const PatternRanges kDividingRanges{
    .random = SymbolRange{1, 8}, .low = SymbolRange{3, 5}, .high = SymbolRange{6, 8}};
const PatternRanges kMultiplyingRanges{.a = SymbolRange{1, 2}, .random = SymbolRange{1, 8}};

} // namespace

std::vector<MatrixPos> WoolBallRules::candidates(const SymbolGrid& grid) {
    return grid.notHolding({SYMBOL_SCATTER, SYMBOL_WILD});
}

void WoolBallRules::clearInLineInfo() {
    m_fixed.clear();
    m_balls.clear();
    m_targets.clear();
}

// ---- While the outcome is drawn.

void WoolBallRules::drawn(Spin& spin) {
    randomChangeToWild(spin);
    if (!spin.mode.inFreeSpins) {
        return;
    }
    if (takeOwedBigWin(spin)) {
        m_bigWinSteps = kBigWinSteps;
        ctrlBigMegaWinForCat(spin, kBigWinSteps);
        m_bigWinSteps = kBigWinSteps - 1;
    } else if (m_bigWinSteps >= 1) {
        ctrlBigMegaWinForCat(spin, m_bigWinSteps);
        --m_bigWinSteps;
    }

    std::vector<MatrixPos> open = candidates(spin.grid);
    std::vector<structChangeMultiWild> multiplied;
    for (const LineInfoTag& win : spin.wins) {
        for (const MatrixPos& cell : win.winCells) {
            // A ball that wins does not divide; a fixed wild that wins doubles the line and leaves.
            removeFrom(m_balls, cell);
            if (removeFrom(m_fixed, cell)) {
                multiplied.push_back({.row = cell.x, .reel = cell.y, .symbolMulti = kFixedWildMultiplier});
            }
        }
    }
    if (std::exchange(m_isFixedDivide, false)) {
        // The forced grid's targets stand.
    } else {
        m_targets.clear();
        if (!m_balls.empty()) {
            const int copies = static_cast<int>(2 * m_balls.size());
            for (const MatrixPos& target : Draw::sample(spin.random, std::move(open), copies)) {
                m_fixed.push_back(target);
                m_targets.push_back(target);
            }
        }
    }
    spin.multipliedWilds = std::move(multiplied);
}

void WoolBallRules::randomChangeToWild(Spin& spin) {
    if (!spin.mode.inFreeSpins && spin.effects.contains(EFFECT_FREE_SPIN)) {
        clearInLineInfo();
    }
    if (!spin.mode.inFreeSpins) {
        return;
    }
    m_balls.clear();
    spin.grid.putAll(m_fixed, SYMBOL_WILD);
    // Drawn below the row's declared total, as the outcome control's count of change wilds is.
    const int count = drawAgainstFirst(spin.random, spin.level.vecRandChangeToWildProb);
    m_balls = writeAtRandom(spin.random, spin.grid, candidates(spin.grid), count, SYMBOL_WILD);
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

void WoolBallRules::ctrlBigMegaWinForCat(Spin& spin, int step) {
    const bool firstBit = (Draw::raw(spin.random) & 1U) != 0;
    if (step == kBigWinSteps) {
        m_balls.clear();
        m_isFixedDivide = true;
        const int wildAt = Draw::below(spin.random, 6);
        const MatrixPos first{.x = 1, .y = 2};
        const MatrixPos second{.x = wildAt % 2 == 0 ? 0 : 2, .y = 1};
        m_targets = {first, second};
        m_fixed.push_back(first);
        m_fixed.push_back(second);
        writePattern(spin.random, spin.grid, dividingGrid(wildAt), kDividingRanges, {});
        m_balls.push_back({.x = wildAt / 2, .y = 3 + wildAt % 2});
    } else if (step == kBigWinSteps - 1) {
        m_balls.clear();
        const SharedTypes shared{.a = firstBit ? 2 : 1};
        writePattern(spin.random, spin.grid, kMultiplyingGrid, kMultiplyingRanges, shared);
        spin.grid.putAll(m_fixed, SYMBOL_WILD);
    }
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

// ---- When the reels have stopped.

void WoolBallRules::stopped(Spin& spin) {
    if (!spin.mode.inFreeSpins) {
        return;
    }
    // Priced again with the doubling wilds.
    repeatAddEffect(spin);
    spin.effects.add(kDivide);
    if (spin.effects.contains(EFFECT_FREE_SPIN_OVER)) {
        // The last free spin shows no division.
        m_targets.clear();
        m_balls.clear();
    }
    m_shown = {.targets = m_targets, .balls = m_balls, .fixedWilds = m_fixed};
}
