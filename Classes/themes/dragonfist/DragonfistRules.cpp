#include "themes/dragonfist/DragonfistRules.h"

#include "util/Draw.h"

#include <algorithm>
#include <utility>

using namespace rulekit;

namespace {

constexpr TAG_SYMBOL_TYPE kStacked = SYMBOL_SCORE_9;
constexpr int kFewestStacked = 2;

/// The grids' rows from the bottom up, each from the left: 0 the stacked symbol, W a wild, A the type drawn
/// once a write, R a type drawn a cell.
using cell::kA;
using cell::kR;
constexpr int W = SYMBOL_WILD;

/// A draw of the row's weights after its first number; 0 when the row has none.
int drawFrom(engine::Random& random, std::span<const int> row) {
    return drawWeightedAfterFirstFitting(random, row, [](int) { return true; }).value_or(0);
}

/// Calls `run(bottom, count)` for each run of two or more cells of the reel that join, from the bottom up; a
/// cell that does not join ends a run.
template <class Joins, class Run>
void forEachRun(const SymbolGrid& grid, int reel, Joins joins, Run run) {
    int bottom = 0;
    int count = 0;
    const auto close = [&] {
        if (count >= kFewestStacked) {
            run(bottom, count);
        }
        count = 0;
    };
    for (int row = 0; row < grid.rowsOn(reel); ++row) {
        if (!joins(MatrixPos{.x = row, .y = reel})) {
            close();
            continue;
        }
        if (count == 0) {
            bottom = row;
        }
        ++count;
    }
    close();
}

/// The stack of `count` rows of the reel from `bottom` up.
DragonfistRules::DragonfistChangeInfo stackOf(int reel, int bottom, int count) {
    DragonfistRules::DragonfistChangeInfo stack{.count = count, .start = {.x = bottom, .y = reel}};
    stack.cells.reserve(static_cast<std::size_t>(count));
    for (int row = bottom; row < bottom + count; ++row) {
        stack.cells.push_back({.x = row, .y = reel});
    }
    return stack;
}

} // namespace

const ForcedBigWin DragonfistRules::kForcedBigWin{
    .first = {.rowCount = 4,
              .rows = {{{kR, 0, kR, 0, kA}, {0, kR, W, 0, 0}, {kR, 0, kR, 0, kA}, {kR, kR, kR, 0, kA}}}},
    .second = {.rowCount = 4,
               .rows = {{{kR, 0, kR, 0, kR}, {kR, 0, 0, 0, 0}, {kR, kR, 0, kA, 0}, {0, kR, 0, kA, 0}}}},
    .ranges = {.a = SymbolRange{1, 8}, .random = SymbolRange{1, 8}},
    .runsCountBonus = true,
};

// ---- While the outcome is drawn.

void DragonfistRules::drawn(Spin& spin) {
    getIsInBigWin(spin);
    m_stacks.restart();
    m_wilds.restart();
    // The game priced the grid with the wilds multiplied as the spin before left them.
    const bool pricedUnmultiplied = spin.multipliedWilds.empty();
    spin.multipliedWilds.clear();
    gameModeOneChangBigWild(spin, pricedUnmultiplied);
    if (spin.mode.inFreeSpins) {
        gameModeTwoMulitiWild(spin);
    }
}

void DragonfistRules::getIsInBigWin(Spin& spin) {
    constexpr int kSoonest = 2;
    constexpr int kChoices = 3;
    if (spin.bigWinOwed && !m_bigWinPending) {
        m_bigWinPending = true;
        m_bigWinTarget = kSoonest + Draw::below(spin.random, kChoices);
    }
    if (m_bigWinPending && spin.mode.inFreeSpins && spin.freeSpins.left == m_bigWinTarget) {
        writeForcedBigWin(spin, kForcedBigWin);
        m_bigWinPending = false;
        spin.bigWinOwed = false;
    }
}

void DragonfistRules::gameModeOneChangBigWild(Spin& spin, bool pricedUnmultiplied) {
    const SymbolGrid& grid = spin.grid;
    for (int reel = 0; reel < grid.reels(); ++reel) {
        forEachRun(
            grid, reel, [&](const MatrixPos& cell) { return grid.at(cell) == kStacked; },
            [&](int bottom, int count) { m_stacks.working().push_back(stackOf(reel, bottom, count)); });
    }
    randomChangeType(spin, pricedUnmultiplied);
}

bool DragonfistRules::isAreadySetChangeInfoInCol(int reel) const {
    return std::ranges::any_of(m_stacks.working(), [reel](const DragonfistChangeInfo& stack) {
        return std::ranges::any_of(stack.cells, [reel](const MatrixPos& cell) { return cell.y == reel; });
    });
}

bool DragonfistRules::getColIsAllRomeo(const SymbolGrid& grid, int reel) {
    const std::vector<MatrixPos> cells = cellsOfReel(grid, reel);
    return std::ranges::all_of(cells, [&](const MatrixPos& cell) { return grid.at(cell) == SYMBOL_SCORE_9; });
}

bool DragonfistRules::getColIsAllDragonfist(const SymbolGrid& grid, int reel) {
    const std::vector<MatrixPos> cells = cellsOfReel(grid, reel);
    return std::ranges::all_of(cells, [&](const MatrixPos& cell) { return grid.at(cell) == SYMBOL_SCORE_8; });
}

void DragonfistRules::getAllowSetChangeInfo(const Spin& spin, std::vector<OpenPlace>& places) const {
    places.clear();
    // An award's scatters are never covered: they end a place.
    const bool awards = spin.freeSpins.awarded > 0;
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        if (!isAreadySetChangeInfoInCol(reel)) {
            forEachRun(
                spin.grid, reel,
                [&](const MatrixPos& cell) { return !awards || spin.grid.at(cell) != SYMBOL_SCATTER; },
                [&](int bottom, int count) {
                    places.push_back({.reel = reel, .bottom = bottom, .count = count});
                });
        }
    }
}

void DragonfistRules::randomChangeType(Spin& spin, bool pricedUnmultiplied) {
    std::vector<OpenPlace>& places = m_places;
    getAllowSetChangeInfo(spin, places);
    const bool free = spin.mode.inFreeSpins;
    const int wanted = drawFrom(spin.random, free ? spin.level.vecRandomFsChangeBigSymbolProb
                                                  : spin.level.vecRandomChangeBigSymbolProb);
    const int count = std::min(wanted, static_cast<int>(places.size()));
    for (int added = 0; added < count; ++added) {
        const OpenPlace place = Draw::take(spin.random, places);
        const int length = drawFrom(spin.random, free ? spin.level.vecRandomFsBigSymbolLengthProb
                                                      : spin.level.vecRandomBigSymbolLengthProb);
        const int rows = std::min(length, place.count);
        const int bottom = place.bottom + Draw::below(spin.random, place.count - rows + 1);
        // The new stack is the only one of its kind in its place.
        for (int row = place.bottom; row < place.bottom + place.count; ++row) {
            if (const MatrixPos cell{.x = row, .y = place.reel}; spin.grid.at(cell) == kStacked) {
                spin.grid.put(cell, SYMBOL_SCORE_8 + Draw::below(spin.random, SYMBOL_SCORE_1));
            }
        }
        DragonfistChangeInfo stack = stackOf(place.reel, bottom, rows);
        for (const MatrixPos& cell : stack.cells) {
            spin.grid.put(cell, kStacked);
        }
        m_stacks.working().push_back(std::move(stack));
    }
    // A grid that no step wrote, priced by the game with no wild multiplied, is the one that the game has
    // just priced: a pricing again would give it back as it stands.
    if (spin.grid.anyWritten() || !pricedUnmultiplied || !pricingAgainKeepsSpin(spin) ||
        awardsFreeSpins(spin)) {
        spin.evaluateLines();
    }
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
    // Only the stacks that win are shown tall; the others stay as single symbols.
    std::erase_if(m_stacks.working(), [&](const DragonfistChangeInfo& stack) {
        return std::ranges::none_of(stack.cells,
                                    [&](const MatrixPos& cell) { return onWinningLine(spin, cell); });
    });
}

void DragonfistRules::gameModeTwoMulitiWild(Spin& spin) {
    constexpr int kStep = 2;
    for (const MatrixPos& cell : spin.grid.holding({SYMBOL_WILD})) {
        if (!onWinningLine(spin, cell)) {
            continue;
        }
        // A drawn 0 would make a wild that pays nothing: the least multiplier is one step.
        const int multiplier = kStep * std::max(1, drawFrom(spin.random, spin.level.vecRandomSymbolMulitip));
        m_wilds.working().push_back({.cell = cell, .multiplier = multiplier});
        spin.multipliedWilds.push_back({.row = cell.x, .reel = cell.y, .symbolMulti = multiplier});
    }
}

// ---- When the reels have stopped.

void DragonfistRules::stopped(Spin& spin) {
    present();
    if (m_stacks.working().empty() && m_wilds.working().empty()) {
        return;
    }
    repeatAddEffect(spin);
    spin.effects.add(kBigSymbols);
}

void DragonfistRules::present() {
    m_stacks.present();
    m_wilds.present();
}
