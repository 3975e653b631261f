/*
 * Draws the multiplied wilds of a spin and queues their effects once the reels stop. In drawn, a
 * free spin first gets its big wild column and a fresh line evaluation, then the small wilds left
 * on winning lines get multipliers, and both kinds of record go into the spin. In stopped, the
 * working fields are copied to the stored ones that the screen reads, and the same fields decide
 * which effects are queued.
 */
#include "themes/doruzodorudi/DoruZodorUdiRules.h"

#include "engine/core/Random.h"
#include "util/Draw.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace rulekit;

const rulekit::ForcedBigWin DoruZodorUdiRules::kBigWin = [] {
    using namespace rulekit;
    using namespace rulekit::cell;
    return rulekit::ForcedBigWin{
        .first = {.rows = {{{kB, kB, kA, kR, kR}, {kA, kB, kB, kB, kR}, {kB, kA, kA, kR, kR}}}},
        .second = {.rows = {{{kA, kA, kB, kR, kR}, {kB, kB, kB, kR, kR}, {kA, kB, kA, kR, kR}}}},
        .ranges = {.a = SymbolRange{0, 1}, .b = SymbolRange{2, 5}, .random = SymbolRange{1, 8}},
    };
}();

namespace {

/// The 7, 8 and 9, in the order that the big wild's multiplier counts them.
constexpr std::array<TAG_SYMBOL_TYPE, 3> kSevenEightNine = {SYMBOL_SCORE_7, SYMBOL_SCORE_8, SYMBOL_SCORE_9};
/// The forced big win's column.
constexpr int kForcedColumn = 1;
/// A column on reel 1 with all three kinds loses one of them, and multiplies by this.
constexpr int kHighestOnReelOne = 4;
constexpr int kLoweredOnReelOne = 3;

bool isSevenEightNine(TAG_SYMBOL_TYPE type) {
    return std::ranges::find(kSevenEightNine, type) != kSevenEightNine.end();
}

} // namespace

// ---- While the outcome is drawn.

void DoruZodorUdiRules::drawn(Spin& spin) {
    // The lists are emptied for every spin because the steps below append to them; leftovers would
    // mix the last spin's cells with this one's.
    spin.multipliedWilds.clear();
    m_bigWins.randomBigWinInfo(spin);
    m_vecIMulty.clear();
    m_vecWildPos.clear();
    m_vec789Pos.clear();
    m_fixCol = -1;
    m_multy = 1;
    std::vector<structChangeMultiWild> records;
    if (spin.mode.inFreeSpins) {
        records = drawBigWildColumn(spin);
    } else {
        m_vecWildPos = spin.grid.holding({SYMBOL_WILD});
    }
    multiplySmallWilds(spin);
    // multiplySmallWilds adds one multiplier for each cell it keeps, so both lists have the same
    // length here. In a free spin these records follow those of the column.
    for (std::size_t index = 0; index < m_vecWildPos.size(); ++index) {
        records.push_back(
            {.row = m_vecWildPos[index].x, .reel = m_vecWildPos[index].y, .symbolMulti = m_vecIMulty[index]});
    }
    spin.multipliedWilds = records;
}

std::vector<structChangeMultiWild> DoruZodorUdiRules::drawBigWildColumn(Spin& spin) {
    if (m_bigWins.due(spin)) {
        m_isBigWinSpin = true;
        m_bigWins.addBigWinOneTimes(spin);
    }
    // The wilds of the guaranteed line make its win: they stay.
    if (!m_winLineWritten) {
        replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_WILD);
    }
    // The clamp keeps the drawn number on the grid: with five reels it ends up between 0 and 4.
    m_fixCol = std::clamp(Draw::weightedAfterFirst(spin.random, spin.level.vecFsBigWildFullCol), 0,
                          spin.grid.reels() - 1);
    // Reads the flag and clears it in one step, so the forced column replaces the drawn one for
    // this spin only.
    if (std::exchange(m_isBigWinSpin, false)) {
        m_fixCol = kForcedColumn;
    }
    m_vecWildPos = spin.grid.holding({SYMBOL_WILD});
    const std::vector<MatrixPos> column = cellsOfReel(spin.grid, m_fixCol);
    for (const MatrixPos& cell : column) {
        spin.grid.put(cell, SYMBOL_WILD);
        // A wild already standing in the column is taken off the small wilds, or it would get a
        // second record with its own multiplier.
        std::erase(m_vecWildPos, cell);
    }
    // Counts kinds, not cells, and only after the column has covered its reel: two 7s and one 8
    // still in view give 1 + 1 + 1 = 3.
    for (const TAG_SYMBOL_TYPE type : kSevenEightNine) {
        if (!spin.grid.holding({type}).empty()) {
            ++m_multy;
        }
    }
    if (m_fixCol == kForcedColumn && m_multy == kHighestOnReelOne) {
        // The types run 9, 8, 7 from 0 to 2, so the 9 is the lower bound. One kind is replaced and
        // the multiplier goes from 4 to 3 to match.
        const TAG_SYMBOL_TYPE dropped = spin.random.between(SYMBOL_SCORE_9, SYMBOL_SCORE_7);
        replaceWithPaySymbols(spin.random, spin.grid, dropped);
        m_multy = kLoweredOnReelOne;
    }
    std::vector<structChangeMultiWild> records;
    for (const MatrixPos& cell : column) {
        records.push_back({.row = cell.x, .reel = cell.y, .symbolMulti = m_multy});
    }
    spin.multipliedWilds = records;
    // Collected after the replacement above, so cells of the dropped kind are not listed for the
    // animation.
    initVec789Pos(spin.grid);
    // The grid has changed, so the lines are evaluated again before onWinningLine is asked, here
    // and in multiplySmallWilds.
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
    // A column that is on no winning line empties the list, and stopped then queues no big wild
    // effect.
    if (std::ranges::none_of(column, [&](const MatrixPos& cell) { return onWinningLine(spin, cell); })) {
        m_vec789Pos.clear();
    }
    return records;
}

void DoruZodorUdiRules::multiplySmallWilds(Spin& spin) {
    // Cells off the winning lines go before the draws, so none is spent on them. If no cell is
    // left, the multipliers stay empty and stopped leaves out the small wilds' effect.
    std::erase_if(m_vecWildPos, [&](const MatrixPos& cell) { return !onWinningLine(spin, cell); });
    for (std::size_t index = 0; index < m_vecWildPos.size(); ++index) {
        // The draw is the multiplier itself; a drawn 0 would make a wild that pays nothing, so the least
        // is 1.
        m_vecIMulty.push_back(
            std::max(1, Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneSymbolRase)));
    }
}

void DoruZodorUdiRules::initVec789Pos(const SymbolGrid& grid) {
    for (int reel = 0; reel < grid.reels(); ++reel) {
        for (const MatrixPos& cell : cellsOfReel(grid, reel)) {
            if (isSevenEightNine(grid.at(cell))) {
                m_vec789Pos.push_back(cell);
            }
        }
    }
}

// ---- When the reels have stopped.

void DoruZodorUdiRules::stopped(Spin& spin) {
    preStoreEffectDate();
    repeatAddEffect(spin);
    if (spin.mode.isFree() && m_multy != 1 && !m_vec789Pos.empty()) {
        spin.effects.add(kBigWild);
    }
    if (!m_vecIMulty.empty()) {
        spin.effects.add(kSmallWilds);
    }
}

// The copies outlast the reset at the start of drawn, so the screen can still show the finished
// spin after the next outcome is drawn.
void DoruZodorUdiRules::preStoreEffectDate() {
    m_fixColStore = m_fixCol;
    m_multyStore = m_multy;
    m_vecWildPosStore = m_vecWildPos;
    m_vec789PosStore = m_vec789Pos;
    m_vecIMultyStore = m_vecIMulty;
}
