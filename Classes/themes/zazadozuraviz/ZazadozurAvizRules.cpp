#include "themes/zazadozuraviz/ZazadozurAvizRules.h"

#include "state/MatrixPos.h"
#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace {

/// The cells of a losing line that the guaranteed line is written on.
constexpr std::size_t kLineLength = 3;
/// The random changes of a big win: six runs of two.
constexpr int kBigWinChanges = 6;
constexpr int kBigWinLength = 2;
/// In a hundred: a change is wild, else the top symbol.
constexpr int kWildShare = 40;
constexpr int kWildShareRich = 60;
/// Reel 0's rows that free spins keep from showing the top symbol all together.
constexpr int kFirstReelRows = 3;

/// A bit for each cell of the largest window.
std::uint64_t cellBit(const MatrixPos& cell) {
    return isInsideLargestWindow(cell.y, cell.x) ? std::uint64_t{1} << (cell.y * kMaxRows + cell.x) : 0;
}

/// The bits of a reel's rows, at the bit of its bottom row.
constexpr std::uint64_t kReelRows = (std::uint64_t{1} << kMaxRows) - 1;

/// The cells of the spin's winning lines that `stacks` accepts, a bit each: a run asks of each of its cells
/// whether a line won there, and only a cell of a run can answer. A line's cells hold its symbol, wilds, or
/// bonuses that lead its wilds, so that where only the top symbol stacks only its lines are read. Most wins
/// are of other symbols, and most spins read no reel for runs.
template <class Stacks>
std::uint64_t winningCells(const Spin& spin, bool wildsStack, Stacks stacks) {
    std::uint64_t cells = 0;
    for (const LineInfoTag& win : spin.wins) {
        if (!wildsStack && win.symbolType != ZazadozurAvizRules::kStack) {
            continue;
        }
        for (const MatrixPos& cell : win.winCells) {
            cells |= stacks(spin.grid.at(cell)) ? cellBit(cell) : 0;
        }
    }
    return cells;
}

/// The rows of `reel` that `inRun` accepts, a bit each from the bottom row's.
template <class InRun>
unsigned rowsWhere(const SymbolGrid& grid, int reel, InRun inRun) {
    unsigned rows = 0;
    const int shown = std::min(grid.rowsOn(reel), kMaxRows);
    for (int row = 0; row < shown; ++row) {
        rows |= inRun(grid.at({.x = row, .y = reel})) ? 1U << row : 0U;
    }
    return rows;
}

/// Hands `visit` each run of the rows' bits, from the bottom up, that holds at least `shortest` cells, as its
/// lowest row, its length and its bits.
template <class Visit>
void forEachRun(unsigned rows, int shortest, Visit visit) {
    while (rows != 0) {
        const int first = std::countr_zero(rows);
        const int length = std::countr_one(rows >> first);
        const unsigned bits = ((1U << length) - 1) << first;
        rows &= ~bits;
        if (length >= shortest) {
            visit(first, length, bits);
        }
    }
}

/// Whether the reel's lowest `rows` rows all show `type`: read from the bottom up, as far as the first that
/// does not.
bool lowRowsShow(const SymbolGrid& grid, int reel, int rows, TAG_SYMBOL_TYPE type) {
    for (int row = 0; row < rows; ++row) {
        if (grid.at({.x = row, .y = reel}) != type) {
            return false;
        }
    }
    return true;
}

ZazadozurAvizChangeInfo runOf(int reel, int first, int length) {
    ZazadozurAvizChangeInfo run{.cells = {}, .cellCount = length, .firstCell = {.x = first, .y = reel}};
    run.cells.reserve(static_cast<std::size_t>(length));
    for (int row = first; row < first + length; ++row) {
        run.cells.push_back({.x = row, .y = reel});
    }
    return run;
}

/// The machine's level table lists every type from the top symbol to the wild.
constexpr int kSymbolTypes = SYMBOL_WILD + 1;

/// The type that breaks a full reel 0: one of the eight from the top symbol down, so that the top symbol
/// itself may be drawn and leave the reel full.
TAG_SYMBOL_TYPE breakingSymbol(engine::Random& random) {
    return Draw::below(random, kSymbolTypes - 4);
}

} // namespace

void ZazadozurAvizRules::drawn(Spin& spin) {
    getIsInBigWin(spin);
    m_linesPriced = false;
    m_pricedInDraw = false;
    m_changes.clear();
    randomRewardAutoSpinCtrl(spin);
    // The runs on winning lines are read from the game's own pricing of the drawn grid while no step has
    // written a cell; the lines are then priced after the random changes where they wrote a cell, or where a
    // pricing again of the drawn grid could leave the spin otherwise than the game's own left it.
    m_drawnWinsStand = !spin.grid.anyWritten();
    gameModeOneChangBigSymbol(spin);
    // A grid that was written before the runs were read was priced for them, and that pricing stands as the
    // game's own would, on the same terms.
    m_linesPriced = (m_drawnWinsStand || m_linesPriced) && rulekit::pricingAgainKeepsSpin(spin);
    m_drawnWinsStand = false;
    randomChangeType(spin);
    if (spin.mode.inFreeSpins) {
        rewardFiveSixColumnWild(spin);
        m_linesPriced = false;
    }
    // The runs read before the changes stand where no cell has been written and no pricing made since.
    if (m_rewardOn || spin.mode.inFreeSpins || m_pricedInDraw || spin.grid.anyWritten()) {
        m_changes.clear();
        gameModeOneChangBigSymbol(spin);
    }
    getSpecialSymboilPos(spin);
    keepPriced(spin);
}

ZazadozurAvizRules::PricedWin ZazadozurAvizRules::pricedWin(const LineInfoTag& win) {
    return {.symbolType = win.symbolType,
            .effectType = win.effectType,
            .lineIndex = win.lineIndex,
            .matchCount = win.matchCount,
            .lineMultiplier = win.lineMultiplier};
}

void ZazadozurAvizRules::keepPriced(const Spin& spin) {
    // Only a stop that shows runs or fixed cells prices again, and only lines priced on the grid as it
    // stands, on terms that a pricing again keeps, can stand for that pricing.
    m_priced.stands = m_linesPriced && (!m_changes.empty() || !m_fixed.empty());
    if (m_priced.stands) {
        m_priced.grid = spin.grid;
        m_priced.effects.assign(spin.effects.list().begin(), spin.effects.list().end());
        m_priced.wins.clear();
        for (const LineInfoTag& win : spin.wins) {
            m_priced.wins.push_back(pricedWin(win));
        }
        m_priced.awarded = spin.freeSpins.awarded;
    }
}

bool ZazadozurAvizRules::pricedAsItStands(const Spin& spin) const {
    return m_priced.stands && rulekit::pricingAgainKeepsSpin(spin) &&
           spin.freeSpins.awarded == m_priced.awarded && spin.effects.list() == m_priced.effects &&
           spin.grid == m_priced.grid && std::ranges::equal(spin.wins, m_priced.wins, {}, pricedWin);
}

void ZazadozurAvizRules::getIsInBigWin(const Spin& spin) {
    if (!spin.bigWinOwed) {
        m_bigWin = false;
    } else if (spin.freeSpins.awarded == 0 && !spin.mode.inFreeSpins) {
        m_bigWin = true;
    }
}

void ZazadozurAvizRules::randomRewardAutoSpinCtrl(Spin& spin) {
    if (spin.respins.left == 0) {
        // The round, if any, is over.
        m_rewardOn = false;
        m_teases = false;
        m_fixed.clear();
    }
    if (m_rewardOn) {
        rulekit::replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_SCATTER);
        spin.reelRuns = ReelRuns::FromScatters;
        for (const MatrixPos& cell : m_fixed) {
            spin.grid.put(cell, cell.stateA);
        }
        return;
    }
    // A full reel 0 that was drawn is broken up, most times: its drawn row may take the top symbol again.
    const int firstRows = spin.grid.rowsOn(0);
    if (firstRows > 0 && firstRows <= kMaxRows && lowRowsShow(spin.grid, 0, firstRows, kStack)) {
        // The row is drawn before its symbol: two draws in one call's arguments come in no set order.
        const int row = Draw::below(spin.random, firstRows);
        spin.grid.put({.x = row, .y = 0}, breakingSymbol(spin.random));
    }
    const bool freeSpinsAhead = spin.mode.isFree() || spin.mode.inFreeSpins || spin.freeSpins.left > 0 ||
                                spin.freeSpins.awarded > 0 || spin.effects.contains(EFFECT_FREE_SPIN) ||
                                m_lastStopAwarded;
    if (!freeSpinsAhead) {
        const bool chance = !spin.level.vecRewardAutoSpinProb.empty() &&
                            Draw::below(spin.random, 100) < spin.level.vecRewardAutoSpinProb.front();
        if (chance || m_bigWin) {
            m_rewardOn = true;
            spin.respins.left = kRewardSpins;
            rulekit::fillReel(spin.grid, 0, kStack);
        }
    }
    m_teases = !spin.level.vecInvaildRewardAutoSpinProb.empty() &&
               Draw::below(spin.random, 100) < spin.level.vecInvaildRewardAutoSpinProb.front();
}

void ZazadozurAvizRules::gameModeOneChangBigSymbol(Spin& spin) {
    if (spin.respins.left == kRewardSpins && m_rewardOn) {
        // The round's start and its first reward spin pay nothing: their runs show nothing.
        return;
    }
    if (!m_drawnWinsStand) {
        priceLines(spin);
    }
    const auto stacks = [this](TAG_SYMBOL_TYPE type) {
        return type == kStack || (m_rewardOn && type == SYMBOL_WILD);
    };
    const std::uint64_t winning = winningCells(spin, m_rewardOn, stacks);
    if (winning == 0) {
        return;
    }
    for (int reel = 0; reel < spin.grid.reels() && reel < kMaxReels; ++reel) {
        // A run stands tall only through a winning cell of its own reel.
        const auto winningRows = static_cast<unsigned>(winning >> (reel * kMaxRows) & kReelRows);
        if (winningRows == 0) {
            continue;
        }
        forEachRun(rowsWhere(spin.grid, reel, stacks), kShortestRun,
                   [&](int first, int length, unsigned rows) {
                       if ((rows & winningRows) != 0) {
                           m_changes.push_back(runOf(reel, first, length));
                       }
                   });
    }
}

std::vector<ZazadozurAvizChangeInfo> ZazadozurAvizRules::candidates() const {
    std::vector<ZazadozurAvizChangeInfo> runs;
    runs.reserve(m_openings.size());
    for (const Opening& opening : m_openings) {
        runs.push_back(runOf(opening.reel, opening.firstRow, opening.length));
    }
    return runs;
}

bool ZazadozurAvizRules::isAreadySetChangeInfoInCol(int reel) const {
    return std::ranges::any_of(m_changes, [reel](const ZazadozurAvizChangeInfo& run) {
        return std::ranges::any_of(run.cells, [reel](const MatrixPos& cell) { return cell.y == reel; });
    });
}

void ZazadozurAvizRules::getAllowSetChangeInfo(const Spin& spin) {
    m_openings.clear();
    const bool awarded = spin.freeSpins.awarded > 0;
    // The reels that a run of the spin already has a cell on, a bit each.
    unsigned taken = 0;
    for (const ZazadozurAvizChangeInfo& run : m_changes) {
        for (const MatrixPos& cell : run.cells) {
            taken |= cell.y >= 0 && cell.y < kMaxReels ? 1U << cell.y : 0U;
        }
    }
    for (int reel = awarded ? 0 : 1; reel < spin.grid.reels(); ++reel) {
        if ((taken >> reel & 1U) != 0) {
            continue;
        }
        // Outside the reward round and an award every cell is open: the reel is one run.
        const unsigned open = !m_rewardOn && !awarded
                                  ? (1U << std::min(spin.grid.rowsOn(reel), kMaxRows)) - 1
                                  : rowsWhere(spin.grid, reel, [this](TAG_SYMBOL_TYPE type) {
                                        return m_rewardOn ? type != kStack && type != SYMBOL_WILD
                                                          : type != SYMBOL_SCATTER && type != SYMBOL_WILD;
                                    });
        forEachRun(open, kShortestRun, [this, reel](int first, int length, unsigned /*rows*/) {
            m_openings.push_back({.reel = reel, .firstRow = first, .length = length});
        });
    }
}

void ZazadozurAvizRules::randomChangeType(Spin& spin) {
    const bool free = spin.mode.inFreeSpins;
    int changes = Draw::weightedAfterFirst(spin.random, free ? spin.level.vecRandomFsChangeBigSymbolProb
                                                             : spin.level.vecRandomChangeBigSymbolProb);
    if (m_bigWin) {
        changes = kBigWinChanges;
    }
    // The runs open to a change are gathered only for a spin that draws one: most draw none.
    m_openings.clear();
    if (changes > 0) {
        getAllowSetChangeInfo(spin);
    }
    changes = std::min(changes, static_cast<int>(m_openings.size()));
    for (int k = 0; k < changes; ++k) {
        const Opening run = Draw::take(spin.random, m_openings);
        int length = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomBigSymbolLengthProb);
        if (m_bigWin) {
            length = kBigWinLength;
        }
        length = std::min(length, run.length);
        const int begin = Draw::below(spin.random, run.length - length + 1);
        const TAG_SYMBOL_TYPE type =
            Draw::below(spin.random, 100) < (free || m_bigWin ? kWildShareRich : kWildShare) ? SYMBOL_WILD
                                                                                             : kStack;
        for (int j = begin; j < begin + length; ++j) {
            spin.grid.put({.x = run.firstRow + j, .y = run.reel}, type);
            m_linesPriced = false;
        }
    }
    if (free && spin.grid.rowsOn(0) >= kFirstReelRows && lowRowsShow(spin.grid, 0, kFirstReelRows, kStack)) {
        spin.grid.put({.x = Draw::below(spin.random, kFirstReelRows), .y = 0}, SYMBOL_WILD);
        m_linesPriced = false;
    }
    // In free spins the wild reels are written next and the lines priced after them. That pricing keeps of
    // the queue only the round's end, by the award beside it, and a level reached, and makes the rest anew:
    // a pricing before it changes what it keeps only where the round's end is queued.
    if (!free || m_rewardOn || spin.effects.contains(EFFECT_FREE_SPIN_OVER)) {
        priceLines(spin);
        respinAddVaildLine(spin);
    }
}

void ZazadozurAvizRules::priceLines(Spin& spin) {
    // Pricing a grid again that no step has touched gives what the last pricing gave, the effects that it
    // queued included: where the round's end and a new award were both queued, the first pricing kept only
    // the award, and a second keeps it again.
    if (!m_linesPriced) {
        spin.evaluateLines();
        m_pricedInDraw = true;
    }
    m_linesPriced = true;
}

void ZazadozurAvizRules::respinAddVaildLine(Spin& spin) const {
    if (!m_rewardOn || !spin.wins.empty() || spin.respins.left != 1) {
        return;
    }
    // No line wins, and each crosses the first three reels where the window has them: any line may be made
    // to win, drawn as one of them all.
    const auto& lines = spin.lines.payLines();
    if (lines.empty() || std::cmp_less(spin.grid.reels(), kLineLength)) {
        return;
    }
    const LineTypeTag& line = lines[static_cast<std::size_t>(Draw::below(spin.random, std::ssize(lines)))];
    std::array<MatrixPos, kLineLength> cells{};
    for (std::size_t reel = 0; reel < kLineLength; ++reel) {
        cells[reel] = {.x = line.rowOnReel[reel], .y = static_cast<int>(reel)};
    }
    // The line is drawn before its symbol, any of the nine pay symbols. Reel 0 is left as it is, and so is a
    // top symbol on reel 1: the line wins only where the symbol goes with what they hold, so that the round
    // may end without a win.
    const TAG_SYMBOL_TYPE symbol = SYMBOL_SCORE_9 + Draw::below(spin.random, kPaySymbolCount);
    if (spin.grid.at(cells[1]) != kStack) {
        spin.grid.put(cells[1], symbol);
    }
    spin.grid.put(cells[2], symbol);
    spin.evaluateLines();
}

void ZazadozurAvizRules::rewardFiveSixColumnWild(Spin& spin) const {
    for (int reel = kFirstWildReel; reel < spin.grid.reels(); ++reel) {
        rulekit::fillReel(spin.grid, reel, SYMBOL_WILD);
    }
}

void ZazadozurAvizRules::getSpecialSymboilPos(const Spin& spin) {
    if (!m_rewardOn) {
        return;
    }
    m_fixed.clear();
    // Reel by reel, each from the bottom up, as `SymbolGrid::cells` lists them.
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        for (int row = 0; row < spin.grid.rowsOn(reel); ++row) {
            const TAG_SYMBOL_TYPE type = spin.grid.at({.x = row, .y = reel});
            if (type == SYMBOL_WILD || type == kStack) {
                m_fixed.push_back({.x = row, .y = reel, .stateA = type, .stateB = 1});
            }
        }
    }
}

void ZazadozurAvizRules::preStoreEffectDate() {
    // Most stops show no run and no fixed cell, as the stop before them did.
    if (!m_changes.empty() || !m_shownChanges.empty()) {
        m_shownChanges = m_changes;
    }
    if (!m_fixed.empty() || !m_shownFixed.empty()) {
        m_shownFixed = m_fixed;
    }
}

void ZazadozurAvizRules::keepStop(bool queuedFreeSpins) {
    preStoreEffectDate();
    m_lastStopAwarded = queuedFreeSpins;
}

void ZazadozurAvizRules::stopped(Spin& spin) {
    keepStop(spin.effects.contains(EFFECT_FREE_SPIN));
    if (!spin.mode.inFreeSpins && !m_fixed.empty()) {
        for (const MatrixPos& cell : m_fixed) {
            spin.grid.put(cell, cell.stateA);
        }
        // The fixed cells are the ones the draw left: its pricing stands where the spin is as it left it.
        if (!pricedAsItStands(spin)) {
            spin.evaluateLines();
        }
        spin.effects.add(kRewardStep);
    }
    if (m_rewardOn) {
        const bool levelUp = spin.effects.contains(EFFECT_LEVELUP);
        if (spin.respins.left != 0) {
            // The round's start and its first reward spin pay nothing.
            spin.wins.clear();
            spin.effects.clear();
            spin.effects.add(kRewardStep);
        } else {
            if (!m_changes.empty()) {
                spin.effects.add(kBigSymbols);
            }
            // The round gave the big win that was owed.
            spin.bigWinOwed = false;
        }
        if (spin.respins.left == kRewardSpins && levelUp) {
            spin.effects.add(EFFECT_LEVELUP);
        }
        return;
    }
    if (!m_changes.empty()) {
        if (!pricedAsItStands(spin)) {
            spin.evaluateLines();
        }
        spin.effects.add(kBigSymbols);
    }
}
