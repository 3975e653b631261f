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
        const int rows = std::min({grid.rowsOn(reel), pattern.rowCount, GridPattern::kRows});
        for (int row = rows - 1; row >= 0; --row) {
            const auto code = pattern.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(reel)];
            grid.put({.x = row, .y = reel}, resolve(random, code, ranges, shared));
        }
    }
}

bool takeOwedBigWin(Spin& spin) {
    return std::exchange(spin.bigWinOwed, false);
}

void writeForcedBigWin(Spin& spin, const ForcedBigWin& machine) {
    const SharedTypes shared = drawSharedTypes(spin.random, machine.ranges);
    const GridPattern& pattern = choosePattern(spin.random, machine.first, machine.second);
    writePattern(spin.random, spin.grid, pattern, machine.ranges, shared);
    if (machine.prices) {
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

// ---- The machines' patterns, by row from the bottom, each row by reel from the left.

namespace forcedbigwin {

using namespace cell;
constexpr int W = SYMBOL_WILD;
constexpr int Bonus = SYMBOL_BONUS;

const ForcedBigWin kZivevozo{
    .first = {.rows = {{{1, 0, kR, 0, kR}, {0, kR, kR, kR, 0}, {kR, 1, kR, kR, 1}}}},
    .second = {.rows = {{{kR, kR, kR, kR, kR}, {W, 1, kR, kR, kR}, {1, 1, kR, 1, 1}}}},
    .ranges = {.random = SymbolRange{2, 7}},
};

const ForcedBigWin kVodizido{
    .first = {.rows = {{{kA, kB, kA, kA, kR}, {kA, kB, kB, kB, kB}, {kB, kA, kA, kA, kR}}}},
    .second = {.rows = {{{kB, kA, kB, kA, kR}, {kB, kB, kA, kR, kA}, {kA, kB, kA, kR, kA}}}},
    .ranges = {.a = SymbolRange{0, 1}, .b = SymbolRange{2, 5}, .random = SymbolRange{1, 8}},
    .chosenSpins = 2,
};

const ForcedBigWin kZovudIrazavi{
    .first = {.rows = {{{kR, kR, kR, kR, kR}, {kR, kR, 0, kR, kR}, {0, 0, kR, kR, kR}}}},
    .second = {.rows = {{{kR, 1, kR, kR, kR}, {1, kR, 1, kR, kR}, {1, 1, kR, kR, kR}}}},
    .ranges = {.random = SymbolRange{2, 7}},
    .chosenSpins = 2,
};

const ForcedBigWin kRuzavEzaZid{
    .first =
        {.rowCount = 4,
         .rows = {{{kL, kL, kL, kL, kL}, {kH, kH, kH, kL, kH}, {kL, kL, kL, kH, kL}, {kL, kL, kL, kL, kH}}}},
    .second =
        {.rowCount = 4,
         .rows = {{{kL, kL, kL, kH, kL}, {kH, kL, kH, kL, kL}, {kL, kL, kL, kH, kL}, {kL, kL, kL, kL, kL}}}},
    .ranges = {.low = SymbolRange{0, 2}, .high = SymbolRange{3, 5}},
};

const ForcedBigWin kRereriNew{
    .first = {.rows = {{{kL, kH, kH, kL, kH}, {kL, kH, kL, kH, kL}, {kL, kL, kH, kL, kH}}}},
    .second = {.rows = {{{kL, kH, kH, kL, kL}, {kL, kL, kL, kH, kH}, {kH, kH, kH, kL, kL}}}},
    .ranges = {.low = SymbolRange{0, 3}, .high = SymbolRange{4, 8}},
};

const ForcedBigWin kRuzereraVeva{
    .first = {.rows = {{{kB, W, kB, kA, kB}, {W, kA, W, kA, kA}, {kA, kB, kB, W, kB}}}},
    .second = {.rows = {{{kB, kA, kB, W, kB}, {W, kA, kA, kA, kA}, {kA, W, kB, W, kB}}}},
    .ranges = {.a = SymbolRange{0, 1}, .b = SymbolRange{2, 4}},
};

const ForcedBigWin kWerewolf{
    .first = {.rows = {{{1, kR, kR, kR, kR}, {kR, 1, 1, 1, Bonus}, {kR, kR, kR, 1, 1}}}},
    .second = {.rows = {{{kR, kR, kR, 1, 1}, {kR, 1, 1, 1, kR}, {1, kR, kR, kR, Bonus}}}},
    .ranges = {.random = SymbolRange{2, 7}},
    .runsCountBonus = true,
};

const ForcedBigWin kWolfTotem{
    .first =
        {.rowCount = 4,
         .rows = {{{kL, kL, kH, kH, W}, {kH, kH, kL, kL, kH}, {kL, kL, kH, kH, kL}, {kL, kL, W, kL, kH}}}},
    .second =
        {.rowCount = 4,
         .rows = {{{kL, kL, kL, W, kH}, {kH, W, kH, kL, kL}, {kL, kL, kL, kH, kL}, {kL, kH, W, kL, kL}}}},
    .ranges = {.low = SymbolRange{0, 3}, .high = SymbolRange{4, 8}},
    .prices = false,
};

const ForcedBigWin kDoruZodorUdi{
    .first = {.rows = {{{kB, kB, kA, kR, kR}, {kA, kB, kB, kB, kR}, {kB, kA, kA, kR, kR}}}},
    .second = {.rows = {{{kA, kA, kB, kR, kR}, {kB, kB, kB, kR, kR}, {kA, kB, kA, kR, kR}}}},
    .ranges = {.a = SymbolRange{0, 1}, .b = SymbolRange{2, 5}, .random = SymbolRange{1, 8}},
};

// Two of the best symbols on the top row, and the best's zigzag below; the wild reels complete them.
const ForcedBigWin kVovivuzidAri{
    .first = {.rows = {{{8, 0, kR, 0, kR}, {0, 7, kR, kR, 0}, {8, 6, kR, kR, kR}}}},
    .second = {.rows = {{{kR, 0, kR, kR, kR}, {0, kR, kR, kR, kR}, {1, 1, kR, 1, 1}}}},
    .ranges = {.random = SymbolRange{2, 7}},
};

const ForcedBigWin kZaraz{
    .first = {.rows = {{{0, 1, kR, kR, 1}, {kR, 0, W, W, kR}, {0, 0, kR, 0, 0}}}},
    .second = {.rows = {{{kR, 0, kR, W, kR}, {1, kR, 1, kR, W}, {0, 1, W, 1, 0}}}},
    .ranges = {.random = SymbolRange{2, 7}},
};

const ForcedBigWin kDazov{
    .first = {.rows = {{{kA, W, kB, kR, W}, {kR, kA, W, kB, kR}, {W, kR, kR, kA, kR}}}},
    .second = {.rows = {{{kA, kA, W, kR, kR}, {kB, kR, W, kA, kR}, {W, kB, kB, kR, kR}}}},
    .ranges = {.a = SymbolRange{0, 1}, .b = SymbolRange{2, 4}, .random = SymbolRange{2, 7}},
};

} // namespace forcedbigwin

} // namespace rulekit
