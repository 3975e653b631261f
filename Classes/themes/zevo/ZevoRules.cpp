/*
 * Picks the moving rows and their wild cells while a spin is built, and puts the wilds into the
 * grid when it stops. drawn() starts a new working record, collects the bonus cells, may add one
 * in a free spin, then draws a row per bonus cell and the columns to turn. stopped() presents that
 * record and writes its cells, so it must follow the drawn() of the same spin. For an owed big
 * win, bigWinCount() replaces the weighted counts with shares of one budget that drawn() carries
 * from row to row.
 */
#include "themes/zevo/ZevoRules.h"

#include "util/Draw.h"

#include <algorithm>
#include <numeric>

void ZevoRules::drawn(Spin& spin) {
    m_moves.restart();
    MoveRows& moves = m_moves.working();
    const int rows = spin.grid.rows();
    const int reels = spin.grid.reels();
    m_rowScatters.assign(static_cast<std::size_t>(rows), 0);
    std::vector<int> freeRows;
    for (int row = 0; row < rows; ++row) {
        freeRows.push_back(row);
        for (int reel = 0; reel < reels; ++reel) {
            const MatrixPos cell{row, reel};
            if (spin.grid.at(cell) == SYMBOL_SCATTER) {
                ++m_rowScatters[static_cast<std::size_t>(row)];
            } else if (spin.grid.at(cell) == SYMBOL_BONUS) {
                moves.bonusCells.push_back(cell);
            }
        }
    }
    // The weighted call comes last, so it is made only in a free spin that landed no bonus symbol.
    if (moves.bonusCells.empty() && spin.mode.inFreeSpins &&
        Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneBoolTag) != 0) {
        addBonusInFs(spin);
    }
    // A spin that awards free spins keeps its scatters.
    const bool avoidScatters = spin.freeSpins.awarded > 0;
    // A row moves at most once, so five bonus symbols on a three-row window move three rows.
    const int moving = std::min(static_cast<int>(moves.bonusCells.size()), rows);
    int budget = kBigWinBudget;
    for (int index = 0; index < moving; ++index) {
        std::vector<int> columns(static_cast<std::size_t>(reels));
        std::iota(columns.begin(), columns.end(), 0);
        const int row = Draw::take(spin.random, freeRows);
        moves.rows.push_back(row);
        int count = Draw::weightedAfterFirst(spin.random, spin.level.vecRandChangeToWildProb);
        // Only big-win shares lower the budget, so zero means earlier rows took all of it and this
        // row gets no wilds.
        if (budget == 0) {
            spin.bigWinOwed = false;
            count = 0;
        }
        if (spin.bigWinOwed) {
            count = bigWinCount(spin, budget, index == moving - 1);
        }
        // A big-win share can be wider than the row: a single moving row is given all 8, and on
        // five reels turns five cells.
        count = std::min(count, reels);
        const int scatters = m_rowScatters[static_cast<std::size_t>(row)];
        // On five reels, two scatters and a count of four exceed the row, so the count drops to
        // three, the cells without a scatter.
        if (avoidScatters && scatters + count > reels) {
            count = reels - scatters;
        }
        for (int wild = 0; wild < count; ++wild) {
            const std::optional<int> reel = rulekit::drawFitting(spin.random, columns, [&](int column) {
                return !avoidScatters || spin.grid.at({row, column}) != SYMBOL_SCATTER;
            });
            if (!reel) {
                break;
            }
            // A used column leaves the list, so no cell is recorded twice.
            std::erase(columns, *reel);
            moves.wildCells.push_back({row, *reel});
        }
    }
}

// The budget is the caller's remainder and is lowered by the share returned. With three moving
// rows, shares of 3 and 2 out of 8 leave 3 for the last row.
int ZevoRules::bigWinCount(Spin& spin, int& budget, bool lastRow) const {
    // Every row draws a share first; the last row takes the rest of the budget whatever it drew.
    const int reels = spin.grid.reels();
    const auto fits = [&](int value) { return value >= 2 && value < reels; };
    const int first = Draw::below(spin.random, budget + 1);
    if (lastRow) {
        spin.bigWinOwed = false;
        return std::exchange(budget, 0);
    }
    // Any other row draws again until its share is at least two and leaves it a cell without a wild. A budget
    // too small for one (on a window of four or more rows) goes to this row whole, and the big win ends with
    // it.
    const std::optional<int> share =
        fits(first) ? first : rulekit::drawBelowFitting(spin.random, budget + 1, fits);
    // After shares of 4 and 3 a budget of 1 is left; no value from 0 to 1 fits, so the row takes
    // that 1.
    const int count = share.value_or(budget);
    budget -= count;
    if (budget == 0) {
        spin.bigWinOwed = false;
    }
    return count;
}

void ZevoRules::addBonusInFs(Spin& spin) {
    std::vector<MatrixPos> candidates;
    for (int row = 0; row < spin.grid.rows(); ++row) {
        for (int reel = 0; reel < spin.grid.reels(); ++reel) {
            if (spin.grid.contains({row, reel}) && spin.grid.at({row, reel}) != SYMBOL_SCATTER) {
                candidates.push_back({row, reel});
            }
        }
    }
    // A window full of scatters gets no bonus symbol, and the spin then has no moving rows.
    if (candidates.empty()) {
        return;
    }
    const MatrixPos cell = Draw::pick(spin.random, candidates);
    spin.grid.put(cell, SYMBOL_BONUS);
    MoveRows& moves = m_moves.working();
    // drawn() counts the moving rows from this list right after the call, so the grid and the list
    // must both get the cell.
    moves.bonusCells.push_back(cell);
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

void ZevoRules::stopped(Spin& spin) {
    // This must come before presented() is read, or the rows of an earlier spin would be used.
    m_moves.present();
    const MoveRows& moves = m_moves.presented();
    // Bonus cells can come without wilds when each row drew a count of zero; no tractor effect is
    // added then.
    if (moves.bonusCells.empty() || moves.wildCells.empty()) {
        return;
    }
    spin.grid.putAll(moves.wildCells, SYMBOL_WILD);
    rulekit::repeatAddEffectKeepingBonus(spin);
    spin.effects.add(kMoveRows);
}

int ZevoRules::getRandomProb(engine::Random& random, std::span<const int> list) {
    return Draw::weightedAfterFirst(random, list);
}

int ZevoRules::getMoveRowChangeToWild(const Spin& spin) {
    return rulekit::drawAgainstFirst(spin.random, spin.level.vecMoveRowChangeToWildProb);
}
