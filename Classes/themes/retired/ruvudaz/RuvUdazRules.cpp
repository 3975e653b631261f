/*
 * Turns a drawn grid into the machine's outcome in two steps, drawn() before stopped(). The first
 * removes wilds and bonuses, starts or carries on a period or the held column, lists the cells
 * that burn or freeze, and prices the grid where needed. The second writes the wild column and the
 * burnt symbols, stores the records for the screen and counts the period down. The m_cur records
 * and the frozen cells carry over between spins, while the m_stc records are copies for the screen
 * taken at the stop.
 */
#include "themes/retired/ruvudaz/RuvUdazRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

namespace {

constexpr TAG_SYMBOL_TYPE kLowestReplacement = SYMBOL_SCORE_7;
constexpr TAG_SYMBOL_TYPE kHighestReplacement = SYMBOL_SCORE_1;

// The names run against the values: SYMBOL_SCORE_8, 6 and 4 are the types 1, 3 and 5.
bool isBurning(TAG_SYMBOL_TYPE type) {
    return type == SYMBOL_SCORE_8 || type == SYMBOL_SCORE_6 || type == SYMBOL_SCORE_4;
}

} // namespace

void RuvUdazRules::replaceOneValidToOther(Spin& spin, TAG_SYMBOL_TYPE type) {
    // Walked in place, reel by reel from the bottom up: no replacement is of `type`, so none is met again.
    for (int reel = 0; reel < spin.grid.reels(); ++reel) {
        for (int row = 0; row < spin.grid.rowsOn(reel); ++row) {
            if (const MatrixPos cell{.x = row, .y = reel}; spin.grid.at(cell) == type) {
                // The span is 8 - 2 + 1 = 7, so the draw adds 0 to 6 to type 2 and both ends can
                // come up.
                spin.grid.put(cell,
                              kLowestReplacement +
                                  Draw::below(spin.random, kHighestReplacement - kLowestReplacement + 1));
            }
        }
    }
}

// ---- While the outcome is drawn.

void RuvUdazRules::drawn(Spin& spin) {
    m_freeSpin = spin.mode.inFreeSpins;
    replaceOneValidToOther(spin, SYMBOL_WILD);
    replaceOneValidToOther(spin, SYMBOL_BONUS);
    // Only the fire list is emptied here. The ice list may still hold the last spin's cells, which
    // lockFrozenCells takes out again.
    m_curFirstCol.cells.clear();
    m_outcomeFixedReel = -1;
    if (m_freeSpin) {
        drawFreeSpin(spin);
    } else {
        m_fsFixCol.set(HeldColumn::kNone);
        if (m_curFirstCol.active) {
            replaceOneValidToOther(spin, SYMBOL_SCATTER);
            // One period runs at a time, so a full ice column that lands during fire is broken up
            // rather than shown.
            if (reelFullOf(spin, lastReel(spin), kIce)) {
                randomLastCol(spin);
            }
            // Scanned after the replacements, so a 1, 3 or 5 drawn in place of a scatter burns
            // too.
            initSpecialSymbolPos(spin);
        } else if (m_curLastCol.active) {
            replaceOneValidToOther(spin, SYMBOL_SCATTER);
            if (reelFullOf(spin, 0, kFire)) {
                randomFirstCol(spin);
            }
            initLastSpecialSymbolPos(spin);
            lockFrozenCells(spin);
        } else {
            ctrlHaveOneBigSymbol(spin);
        }
    }
    // The reels stop on the rewritten grid: its lines and anticipation follow it. A grid that no step wrote
    // stands as the game priced it.
    if (spin.grid.anyWritten() || !pricingAgainKeepsSpin(spin) || awardsFreeSpins(spin)) {
        spin.evaluateLines();
    }
    // Kept so that stopped() can tell whether its wilds and burnt symbols changed the grid that
    // was priced.
    m_pricedGrid = spin.grid;
    spin.reelRuns = ReelRuns::FromScatters;
}

void RuvUdazRules::drawFreeSpin(Spin& spin) {
    // A column past the window holds none, and the next free spin draws again.
    m_fsFixCol.updateFromRow(spin, spin.level.vecFsBigWildFullCol);
    m_fsFixCol.cover(spin.grid, kHeldShows);
    if (!m_fsFixCol.held()) {
        return;
    }
    if (m_fsFixCol.column() == 0) {
        // No spin count is set: free spins are not counted down, and the column stays active until
        // the round is over.
        m_curFirstCol.active = true;
        m_outcomeFixedReel = 0;
        if (reelFullOf(spin, lastReel(spin), kIce)) {
            randomLastCol(spin);
        }
        initSpecialSymbolPos(spin);
    } else if (m_fsFixCol.column() == lastReel(spin)) {
        m_curLastCol.active = true;
        m_outcomeFixedReel = lastReel(spin);
        if (reelFullOf(spin, 0, kFire)) {
            randomFirstCol(spin);
        }
        initLastSpecialSymbolPos(spin);
        lockFrozenCells(spin);
    }
}

void RuvUdazRules::ctrlHaveOneBigSymbol(Spin& spin) {
    m_curFirstCol = {};
    m_curLastCol = {};
    if (reelFullOf(spin, 0, kFire)) {
        m_curFirstCol = {.active = true, .spinsLeft = kPeriodSpins};
    }
    if (reelFullOf(spin, lastReel(spin), kIce)) {
        m_curLastCol = {.active = true, .spinsLeft = kPeriodSpins};
    }
    if (!m_curFirstCol.active && !m_curLastCol.active) {
        return;
    }
    // No period starts free spins, nor the spin that starts one.
    replaceOneValidToOther(spin, SYMBOL_SCATTER);
    if (m_curFirstCol.active && m_curLastCol.active) {
        // Both outer columns came full: a nonzero draw keeps fire and breaks the ice column, and
        // zero does the reverse.
        if (Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneBoolTag) != 0) {
            randomLastCol(spin);
            m_curLastCol = {};
        } else {
            randomFirstCol(spin);
            m_curFirstCol = {};
        }
    }
    if (m_curFirstCol.active) {
        initSpecialSymbolPos(spin);
    } else {
        initLastSpecialSymbolPos(spin);
    }
}

bool RuvUdazRules::reelFullOf(const Spin& spin, int reel, TAG_SYMBOL_TYPE type) {
    const int rows = spin.grid.rowsOn(reel);
    for (int row = 0; row < rows; ++row) {
        if (spin.grid.at({.x = row, .y = reel}) != type) {
            return false;
        }
    }
    // A reel without rows would pass the loop untested, so it is ruled out here.
    return rows > 0;
}

void RuvUdazRules::randomFirstCol(Spin& spin) {
    const int row = Draw::below(spin.random, spin.grid.rowsOn(0));
    // The draw covers types 1 to 8 and leaves out 0, the fire symbol, so one cell is enough to
    // break the column.
    spin.grid.put({.x = row, .y = 0},
                  SYMBOL_SCORE_8 + Draw::below(spin.random, SYMBOL_SCORE_1 - SYMBOL_SCORE_8 + 1));
}

void RuvUdazRules::randomLastCol(Spin& spin) {
    const int reel = lastReel(spin);
    const int row = Draw::below(spin.random, spin.grid.rowsOn(reel));
    spin.grid.put({.x = row, .y = reel}, drawPaySymbolOtherThan(spin.random, kIce));
}

void RuvUdazRules::initSpecialSymbolPos(const Spin& spin) {
    for (int reel = 1; reel < spin.grid.reels(); ++reel) {
        for (const MatrixPos& cell : cellsOfReel(spin.grid, reel)) {
            if (isBurning(spin.grid.at(cell))) {
                m_curFirstCol.cells.push_back(cell);
            }
        }
    }
}

void RuvUdazRules::initLastSpecialSymbolPos(const Spin& spin) {
    for (int reel = 0; reel < lastReel(spin); ++reel) {
        for (const MatrixPos& cell : cellsOfReel(spin.grid, reel)) {
            if (spin.grid.at(cell) == kFrozen) {
                m_curLastCol.cells.push_back(cell);
            }
        }
    }
}

void RuvUdazRules::lockFrozenCells(Spin& spin) {
    // Say the first spin froze cell A and this one also finds a 3 at B: the list holds A and B, A
    // is written back as a 3 and erased, and B alone is left as newly frozen.
    for (const MatrixPos& cell : m_lockedSixCells) {
        spin.grid.put(cell, kFrozen);
        std::erase(m_curLastCol.cells, cell);
    }
}

// ---- When the reels have stopped.

void RuvUdazRules::preStoreEffectDate() {
    m_stcFirstCol = m_curFirstCol;
    m_stcLastCol = m_curLastCol;
    for (const MatrixPos& cell : m_curLastCol.cells) {
        // A cell already locked is not added again, so the list holds each frozen cell once.
        if (!holds(m_lockedSixCells, cell)) {
            m_lockedSixCells.push_back(cell);
        }
    }
    m_freespinFixColStore = m_fsFixCol.column();
}

void RuvUdazRules::stopped(Spin& spin) {
    if (m_freeSpin) {
        m_fsFixCol.cover(spin.grid, SYMBOL_WILD);
    } else if (m_curFirstCol.active) {
        fillReel(spin.grid, 0, SYMBOL_WILD);
    } else if (m_curLastCol.active) {
        fillReel(spin.grid, lastReel(spin), SYMBOL_WILD);
    }
    // The list is empty unless fire is active, so an ice spin burns nothing.
    spin.grid.putAll(m_curFirstCol.cells, kBurnt);
    // Must come before countDownPeriod, or the screen would read one spin too few and miss the
    // period's last show.
    preStoreEffectDate();
    repeatAddEffectUnlessPriced(spin, m_pricedGrid);
    m_pricedGrid.reset();
    if (spin.effects.contains(EFFECT_FREE_SPIN_OVER) && !spin.effects.contains(EFFECT_FREE_SPIN)) {
        // The round's columns end with it, and so do its frozen cells: none is forced into the next period
        // or round.
        m_curFirstCol = {};
        m_curLastCol = {};
        // With the stored ice record gone, the round's last spin locks no new sprites on the
        // screen; the stored fire record stays, so its burnt symbols still play.
        m_stcLastCol = {};
        m_lockedSixCells.clear();
    }
    if (m_freeSpin) {
        spin.effects.add(kHeldColumn);
    } else if (m_stcFirstCol.active || m_stcLastCol.active) {
        spin.effects.add(kBigSymbol);
    }
    if (!m_freeSpin) {
        countDownPeriod(spin);
    }
}

void RuvUdazRules::countDownPeriod(Spin& spin) {
    // At most one of the two is active in the base game, so when fire is not, the reference falls
    // to ice, active or not.
    RuvUdaz_Big_Symbol& period = m_curFirstCol.active ? m_curFirstCol : m_curLastCol;
    if (!period.active) {
        return;
    }
    // The count goes 3, 2, 1, 0 over three stops, leaving 2, 1 and then 0 respins.
    if (--period.spinsLeft <= 0) {
        period.active = false;
        period.spinsLeft = 0;
        // Only ice keeps cells from spin to spin; left in place, they would be forced into the
        // next ice period.
        if (&period == &m_curLastCol) {
            m_lockedSixCells.clear();
        }
    }
    // The period's spins still to come start by themselves.
    spin.respins.left = period.spinsLeft;
}
