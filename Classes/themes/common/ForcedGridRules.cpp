/*
 * Writes a forced window from a fixed pattern and tracks which free spins get one.
 * `writeForcedBigWin` takes the shared types, then the pattern choice, then each cell's own type
 * from the same random source, so reordering these steps changes the grid that a given run of
 * draws produces. In the scheduler, `randomBigWinInfo` fills `m_chosen`, and `addBigWinOneTimes`
 * removes a count from it once written.
 */
#include "themes/common/ForcedGridRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <utility>

namespace rulekit {

namespace {

TAG_SYMBOL_TYPE drawFrom(engine::Random& random, const std::optional<SymbolRange>& range) {
    if (!range) {
        return SYMBOL_SCORE_9;
    }
    // Adding 1 makes `high` reachable: 3 to 7 asks for a number below 5, and 0 to 4 becomes 3 to
    // 7. The subtraction is done in 64 bits, so wide ranges do not overflow `int`.
    return range->low + Draw::below(random, std::int64_t{range->high} - range->low + 1);
}

TAG_SYMBOL_TYPE resolve(engine::Random& random, int code, const PatternRanges& ranges,
                        const SharedTypes& shared) {
    switch (code) {
    case cell::kA:
        return shared.a;
    case cell::kB:
        return shared.b;
    case cell::kR:
        return drawFrom(random, ranges.random);
    case cell::kL:
        return drawFrom(random, ranges.low);
    case cell::kH:
        return drawFrom(random, ranges.high);
    default:
        return code;
    }
}

} // namespace

SharedTypes drawSharedTypes(engine::Random& random, const PatternRanges& ranges) {
    SharedTypes shared;
    // An absent range uses no draw and leaves the default type, so the draws after it move up by
    // one.
    if (ranges.a) {
        shared.a = drawFrom(random, ranges.a);
    }
    if (ranges.b) {
        shared.b = drawFrom(random, ranges.b);
    }
    return shared;
}

const GridPattern& choosePattern(engine::Random& random, const GridPattern& clear, const GridPattern& set) {
    return (Draw::raw(random) & 1U) == 0 ? clear : set;
}

void writePattern(engine::Random& random, SymbolGrid& grid, const GridPattern& pattern,
                  const PatternRanges& ranges, const SharedTypes& shared) {
    const int reels = std::min(grid.reels(), GridPattern::kReels);
    for (int reel = 0; reel < reels; ++reel) {
        // The smallest height wins: a pattern of 3 rows on a reel of 4 writes rows 0 to 2 and
        // leaves row 3.
        const int rows = std::min({grid.rowsOn(reel), pattern.rowCount, GridPattern::kRows});
        for (int step = 0; step < rows; ++step) {
            const int row = pattern.order == RowOrder::BottomUp ? step : rows - 1 - step;
            const auto code = pattern.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(reel)];
            grid.put({.x = row, .y = reel}, resolve(random, code, ranges, shared));
        }
    }
}

bool takeOwedBigWin(Spin& spin) {
    // Reads and clears in one step, so a second call in the same spin gets false.
    return std::exchange(spin.bigWinOwed, false);
}

void writeForcedBigWin(Spin& spin, const ForcedBigWin& machine) {
    const SharedTypes shared = drawSharedTypes(spin.random, machine.ranges);
    const GridPattern& pattern = choosePattern(spin.random, machine.first, machine.second);
    writePattern(spin.random, spin.grid, pattern, machine.ranges, shared);
    if (machine.prices) {
        // Pricing has to follow the write, since it is the new grid that counts.
        spin.evaluateLines();
        spin.reelRuns = machine.runsCountBonus ? ReelRuns::FromScattersAndBonus : ReelRuns::FromScatters;
    }
}

// ---- The schedule.

void BigWinScheduler::randomBigWinInfo(Spin& spin) {
    if (!takeOwedBigWin(spin)) {
        return;
    }
    m_chosen.clear();
    // Each count is drawn again while the list holds it already.
    for (int chosen = 0; chosen < std::min(m_machine->chosenSpins, kLatestCount); ++chosen) {
        // Draws run from 0 to 4 and are stored one higher, as 1 to 5, which is why the test
        // compares `drawn + 1`.
        const std::optional<int> count = drawBelowFitting(spin.random, kLatestCount, [&](int drawn) {
            return std::ranges::count(m_chosen, drawn + 1) == 0;
        });
        m_chosen.push_back(*count + 1);
    }
}

bool BigWinScheduler::due(const Spin& spin) const {
    return spin.mode.inFreeSpins && std::ranges::find(m_chosen, spin.freeSpins.left) != m_chosen.end();
}

void BigWinScheduler::addBigWinOneTimes(Spin& spin) {
    writeForcedBigWin(spin, *m_machine);
    // A direct call on a spin that was not chosen still writes the grid, but finds no count to
    // remove.
    const auto count = std::ranges::find(m_chosen, spin.freeSpins.left);
    if (count != m_chosen.end()) {
        m_chosen.erase(count);
    }
}

bool BigWinScheduler::writeIfDue(Spin& spin) {
    if (!due(spin)) {
        return false;
    }
    addBigWinOneTimes(spin);
    return true;
}

} // namespace rulekit
