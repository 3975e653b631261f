/*
 * Decides for each spin whether a special line is written, prevented or left to chance, and counts
 * the free spins it wins. `drawn` takes the spin's role from a shuffled cycle, changes the grid,
 * evaluates the lines and stores the result in members; `stopped` later turns that result into an
 * effect, so it relies on `drawn` having run for the same spin. The cycle's index and lists live
 * on between spins, until the cycle ends or `restartCycle` sets the index to -1. The coin offer is
 * worked out apart from this.
 */
#include "themes/vuvavorovurura/VuvavorovUruraRules.h"

#include "engine/core/Random.h"
#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

/// Cycle length, line spins and no-win spins.
constexpr std::size_t kCycleNumbers = 3;
constexpr int kLongestCycle = 100'000;
/// Special symbols that a line spin writes along its line; the rest go anywhere past the first reel.
constexpr int kAlongTheLine = 3;
constexpr int kBigWinFewest = 7;
constexpr int kBigWinMost = 8;
/// The offer: the spins' worth times this, then times one of the factors, by weight.
constexpr float kOfferRaise = 1.15f;
constexpr std::array kOfferFactors{0.45f, 0.8f, 1.5f};
// Matched by position with the factors, so both lists need the same length. The weights add up to
// 100: 0.45 comes up in 10 of 100 draws, 0.8 in 25 and 1.5 in 65.
constexpr std::array kOfferWeights{10, 25, 65};
constexpr std::int64_t kOfferStep = 100;

MatrixPos cellOf(const LineTypeTag& line, int reel) {
    return {.x = line.rowOnReel.at(static_cast<std::size_t>(reel)), .y = reel};
}

bool passesAWild(const SymbolGrid& grid, const LineTypeTag& line) {
    for (int reel = 0; reel < grid.reels(); ++reel) {
        if (grid.at(cellOf(line, reel)) == SYMBOL_WILD) {
            return true;
        }
    }
    return false;
}

/// The cells of a win that its run covers, from the first reel on.
std::vector<MatrixPos> runOf(const LineInfoTag& win) {
    std::vector<MatrixPos> run = win.winCells;
    // Cut to the run but never lengthened: a win of three with five cells keeps the first three,
    // and a negative count keeps none.
    run.resize(std::min(run.size(), static_cast<std::size_t>(std::max(win.matchCount, 0))));
    return run;
}

int spinsForRun(int matched) {
    switch (matched) {
    case 3:
        return VuvavorovUruraRules::kSpinsForThree;
    case 4:
        return VuvavorovUruraRules::kSpinsForFour;
    case 5:
        return VuvavorovUruraRules::kSpinsForFive;
    default:
        return 0;
    }
}

std::int64_t roundedDown(float amount) {
    // The cast drops the fraction and the integer division the rest: 18952.7 becomes 18952, then
    // 18900. Anything under 100 becomes 0.
    const auto whole = static_cast<std::int64_t>(amount);
    return whole / kOfferStep * kOfferStep;
}

/// Takes the first `value` out of the list; whether it was there.
bool takeOut(std::vector<int>& list, int value) {
    const auto found = std::ranges::find(list, value);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

} // namespace

// ---- The planning cycle.

void VuvavorovUruraRules::initFreespinProb(const CsvLevelsInfo& level) {
    const std::vector<int>& cycle = level.vecFreeSpinProb;
    // A cycle holds a place for each of its spins: one longer than any table plans is damaged, and is
    // ignored as a row of another length is.
    if (cycle.size() == kCycleNumbers && cycle[0] <= kLongestCycle) {
        // Read again on every spin, so new numbers move the end of the running cycle at once,
        // while the spins already planned stay until the next plan.
        m_freespinProbTotal = cycle[0];
        m_freespinProbOneNum = cycle[1];
        m_freespinProbInValidNum = cycle[2];
    }
}

void VuvavorovUruraRules::freespinProbCtrl(engine::Random& random) {
    // The three steps depend on their order: the first fills the pool of indexes, the second sets
    // the index to 0 and draws the line spins, the third draws the no-win spins from what is left.
    // A cycle of 100 uses indexes 0 to 99 and is planned anew when the index reaches 100.
    if (m_freespinProbIdx == -1 || m_freespinProbIdx >= m_freespinProbTotal) {
        randomOverallFreespinProbIdx();
        randomOneFreespinProbCtrlIdx(random);
        randomInValidFreespinProbCtrlIdx(random);
    }
    m_isOneFreespinSpin = takeOut(m_vecOneFreespinIdx, m_freespinProbIdx);
    m_isInValidFreespinSpin = takeOut(m_vecInValidFreespinIdx, m_freespinProbIdx);
    ++m_freespinProbIdx;
}

void VuvavorovUruraRules::randomOverallFreespinProbIdx() {
    m_vecFreespinProbIdx.clear();
    for (int index = 0; index < m_freespinProbTotal; ++index) {
        m_vecFreespinProbIdx.push_back(index);
    }
    // The no-win spins that a cycle cut short left over stay planned.
    m_vecOneFreespinIdx.clear();
}

void VuvavorovUruraRules::randomOneFreespinProbCtrlIdx(engine::Random& random) {
    m_freespinProbIdx = 0;
    // Stops when the pool runs out, so a table that asks for more line spins than the cycle holds
    // gets only as many as fit.
    for (int spin = 0; spin < m_freespinProbOneNum && !m_vecFreespinProbIdx.empty(); ++spin) {
        m_vecOneFreespinIdx.push_back(Draw::take(random, m_vecFreespinProbIdx));
    }
}

void VuvavorovUruraRules::randomInValidFreespinProbCtrlIdx(engine::Random& random) {
    for (int spin = 0; spin < m_freespinProbInValidNum && !m_vecFreespinProbIdx.empty(); ++spin) {
        m_vecInValidFreespinIdx.push_back(Draw::take(random, m_vecFreespinProbIdx));
    }
}

// Holds an owed big win back while reward spins run: `bigWinOwed` stays set, so a later spin tries
// again. Otherwise one random bit picks seven or eight symbols, with even chances.
void VuvavorovUruraRules::getIsInBigWin(Spin& spin) {
    if (!spin.bigWinOwed) {
        m_isBigWinPending = false;
    } else if (!m_rewardSpinsRun) {
        m_isBigWinPending = true;
        m_bigWinSpecSymbolNum = (spin.random.next() & 1U) == 0 ? kBigWinFewest : kBigWinMost;
    }
}

// ---- While the outcome is drawn.

void VuvavorovUruraRules::drawn(Spin& spin) {
    initFreespinProb(spin.level);
    freespinProbCtrl(spin.random);
    m_vecAddSpecSymbolPos.clear();
    getIsInBigWin(spin);

    // Drawn on every spin, but used only by a line spin or a no-win spin.
    int count = Draw::weightedAfterFirst(spin.random, m_isInValidFreespinSpin
                                                          ? spin.level.vecRandAddInvalidSpecSymbolNum
                                                          : spin.level.vecRandAddSpecSymbolNum);
    // The big win overrides the planned role. The no-win flag has to go off as well, or
    // `breakSpecialLines` would take apart the line just written.
    if (m_isBigWinPending) {
        m_isBigWinPending = false;
        spin.bigWinOwed = false;
        count = m_bigWinSpecSymbolNum;
        m_isInValidFreespinSpin = false;
        m_isOneFreespinSpin = true;
    }
    // A count of 7 gives three along the line and four extra; a count of 2 gives two and none.
    const int along = std::min(count, kAlongTheLine);
    const int extra = std::max(count - kAlongTheLine, 0);
    if (m_isInValidFreespinSpin) {
        writeBrokenLine(spin, along);
    }
    if (m_isOneFreespinSpin) {
        writeLine(spin, along, extra);
    }
    // The wins must be read from the finished grid. Breaking lines needs those wins, and counting
    // comes last so that it sees what is left after the breaking.
    spin.evaluateLines();
    if (m_isInValidFreespinSpin) {
        breakSpecialLines(spin);
    }
    countSpecialLines(spin);
}

void VuvavorovUruraRules::writeBrokenLine(Spin& spin, int count) {
    std::vector<const LineTypeTag*> lines;
    for (const LineTypeTag& line : spin.lines.payLines()) {
        // A wild on the line could fill the gap and complete the run, so such lines are left out.
        if (!passesAWild(spin.grid, line)) {
            lines.push_back(&line);
        }
    }
    // With a wild on every pay line nothing is written, and the spin keeps its drawn grid.
    if (lines.empty()) {
        return;
    }
    const LineTypeTag& line = *Draw::pick(spin.random, lines);
    // A gap on reel 0 or 1 leaves at most one written symbol before it, too few for a run of
    // three. Symbols that the grid already held can still complete one, which `breakSpecialLines`
    // deals with.
    const int gap = static_cast<int>(spin.random.next() & 1U);
    std::vector<MatrixPos> cells;
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        if (reel != gap) {
            cells.push_back(cellOf(line, reel));
        }
    }
    spin.grid.putAll(Draw::sample(spin.random, std::move(cells), count), kSpecialSymbol);
}

void VuvavorovUruraRules::writeLine(Spin& spin, int count, int extra) {
    const std::vector<LineTypeTag>& lines = spin.lines.payLines();
    if (lines.empty()) {
        return;
    }
    const LineTypeTag& line = Draw::pick(spin.random, lines);
    for (int reel = 0; reel < count && reel < spin.grid.reels(); ++reel) {
        const MatrixPos cell = cellOf(line, reel);
        spin.grid.put(cell, kSpecialSymbol);
        m_vecAddSpecSymbolPos.push_back(cell);
    }
    if (extra <= 0) {
        return;
    }
    std::vector<MatrixPos> free;
    for (const MatrixPos& cell : spin.grid.cells()) {
        // `y` is the reel, so the first reel gets no extras and they start no line of their own
        // there. Cells that already hold the symbol are passed over, so each extra really adds
        // one.
        if (cell.y != 0 && spin.grid.at(cell) != kSpecialSymbol) {
            free.push_back(cell);
        }
    }
    for (const MatrixPos& cell : Draw::sample(spin.random, std::move(free), extra)) {
        spin.grid.put(cell, kSpecialSymbol);
        m_vecAddSpecSymbolPos.push_back(cell);
    }
}

void VuvavorovUruraRules::breakSpecialLines(Spin& spin) {
    bool broken = false;
    for (const LineInfoTag& win : spin.wins) {
        if (win.symbolType != kSpecialSymbol) {
            continue;
        }
        broken = true;
        for (const MatrixPos& cell : win.winCells) {
            // Only special symbols are replaced; other symbols in the win stay. A cell shared by
            // two wins is changed once, as the second win no longer finds the symbol there.
            if (spin.grid.at(cell) == kSpecialSymbol) {
                spin.grid.put(cell, spin.random.between(SYMBOL_SCORE_9, SYMBOL_SCORE_1));
            }
        }
    }
    // Evaluated after the loop, because this renews the wins that the loop walks through.
    if (broken) {
        spin.evaluateLines();
    }
}

void VuvavorovUruraRules::countSpecialLines(Spin& spin) {
    m_specLineFreespinNum = 0;
    m_isHaveSpecLine = false;
    m_vecInLineSpecSymbolPos.clear();
    for (const LineInfoTag& win : spin.wins) {
        if (win.symbolType != kSpecialSymbol) {
            continue;
        }
        m_isHaveSpecLine = true;
        // Lines add up: a run of three and a run of four give 8 + 10 = 18 spins.
        m_specLineFreespinNum += spinsForRun(win.matchCount);
        for (const MatrixPos& cell : runOf(win)) {
            if (!rulekit::holds(m_vecInLineSpecSymbolPos, cell)) {
                m_vecInLineSpecSymbolPos.push_back(cell);
            }
        }
    }
    // Without a special line `awarded` and the running total are left as they were.
    if (!m_isHaveSpecLine) {
        return;
    }
    // The award is cut to the room left in the round: with 890 spins left, a win of 15 gives 10.
    // The inner `max` makes it 0, not negative, when more than 900 are left.
    m_specLineFreespinNum =
        std::min(m_specLineFreespinNum, std::max(kMostFreeSpins - spin.freeSpins.left, 0));
    spin.freeSpins.awarded = m_specLineFreespinNum;
    // The total only grows; a stored one near the top of its range stays there.
    m_specLineFreespinTotal =
        std::min(m_specLineFreespinTotal, std::numeric_limits<int>::max() - m_specLineFreespinNum) +
        m_specLineFreespinNum;
}

// ---- When the reels have stopped.

void VuvavorovUruraRules::stopped(Spin& spin) {
    // The mode is read when the reels stop, and it decides which of the two effects is queued.
    if (m_isHaveSpecLine) {
        spin.effects.add(spin.mode.inFreeSpins ? kSpecialLineInFreeSpins : kSpecialLine);
    }
    // The last free spin that wins a special line keeps the round going.
    if (spin.effects.contains(kSpecialLineInFreeSpins) && spin.effects.contains(EFFECT_FREE_SPIN_OVER)) {
        spin.effects.remove(EFFECT_FREE_SPIN_OVER);
    }
}

// ---- The offer for the spins.

int VuvavorovUruraRules::getRandomProb(engine::Random& random, std::span<const int> weights) {
    return Draw::weighted(random, weights);
}

std::int64_t VuvavorovUruraRules::adjustRewardCoinPro(engine::Random& random, int spins,
                                                      std::int64_t totalBet) {
    // 16 spins at a bet of 1030 are 16480, times 1.15 is 18952, rounded down to 18900. The factor
    // 0.8 then gives 15120, and the offer is 15100.
    const std::int64_t worth = roundedDown(static_cast<float>(spins * totalBet) * kOfferRaise);
    const float factor = kOfferFactors.at(static_cast<std::size_t>(getRandomProb(random, kOfferWeights)));
    m_covertRewardCoin = roundedDown(static_cast<float>(worth) * factor);
    return m_covertRewardCoin;
}
