#include "themes/dodazezar/DodAzezarRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

using rulekit::holds;

namespace {

/// One of the pay symbols other than the 9: types 1 to 8.
TAG_SYMBOL_TYPE otherPaySymbol(engine::Random& random) {
    return SYMBOL_SCORE_8 + Draw::below(random, SYMBOL_SCORE_1 - SYMBOL_SCORE_8 + 1);
}

/// Every cell of a kind becomes one of the nine pay symbols other than that kind, reel by reel from the
/// bottom up. The window is walked in place: a cell written never holds the kind again.
void replaceAll(Spin& spin, TAG_SYMBOL_TYPE kind) {
    const bool paySymbol = kind >= SYMBOL_SCORE_9 && kind <= SYMBOL_SCORE_1;
    const int choices = kPaySymbolCount - (paySymbol ? 1 : 0);
    SymbolGrid& grid = spin.grid;
    for (int reel = 0; reel < grid.reels(); ++reel) {
        for (int row = 0; row < grid.rowsOn(reel); ++row) {
            const MatrixPos cell{.x = row, .y = reel};
            if (grid.at(cell) != kind) {
                continue;
            }
            TAG_SYMBOL_TYPE symbol = SYMBOL_SCORE_9 + Draw::below(spin.random, choices);
            if (paySymbol && symbol >= kind) {
                ++symbol;
            }
            grid.put(cell, symbol);
        }
    }
}

void priceAgain(Spin& spin) {
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

} // namespace

std::vector<int> DodAzezarRules::batchesOf(int total, int divisor) {
    std::vector<int> batches;
    do {
        const int quotient = total / divisor;
        const int remainder = total % divisor;
        const int batch = std::max(quotient, remainder);
        batches.push_back(batch);
        total -= batch;
    } while (total > 0);
    return batches;
}

void DodAzezarRules::drawn(Spin& spin) {
    m_records.clear();
    const bool reelOneRewritten = removeFirstColSymbol(spin);
    if (spin.respins.left <= 0) {
        // The last free spin starts no series; it only forgets the last one.
        firstInReSpin(spin, !lastFreeSpin(spin));
    }
    respinPlay(spin);
    if (!m_idle) {
        return;
    }
    if (!spin.mode.inFreeSpins) {
        randomSymobl9Stacking(spin);
    } else if (!(lastFreeSpin(spin) && m_game.lastWin() == 0)) {
        randomFreeSpinSymobl9Stacking(spin);
    } else if (reelOneRewritten) {
        // Nothing is stacked, so nothing prices again the 9 that reel 1 no longer shows.
        spin.evaluateLines();
    }
}

void DodAzezarRules::firstInReSpin(Spin& spin, bool mayStart) {
    m_batches.clear();
    m_changeWild.clear();
    m_locked.clear();
    m_symbol9PosStore.clear();
    m_idle = true;
    if (!mayStart) {
        return;
    }
    const int playType = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOnePlayType);
    if (spin.level.vecRandomOnePlayType.size() < 2 || playType != 0 ||
        spin.grid.holding({SYMBOL_SCATTER}).size() > 2) {
        return;
    }
    m_firstRespin = true;
    spin.respins.left = kRespins;
    m_idle = false;
    for (int row = 0; row < spin.grid.rowsOn(0); ++row) {
        lock(spin, {.x = row, .y = 0}, false);
    }
    // The count is cut to the window's cells outside reel 1, which a later batch may not outgrow.
    const int outside = static_cast<int>(spin.grid.cells().size()) - spin.grid.rowsOn(0);
    const int total = std::min(
        {Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneSymbolNum), kMostDropped, outside});
    m_batches = batchesOf(total, 3 + static_cast<int>(Draw::raw(spin.random) & 1));
}

void DodAzezarRules::lock(Spin& spin, const MatrixPos& cell, bool wild) {
    spin.grid.put(cell, wild ? SYMBOL_WILD : kNine);
    specialSymbolRaseInfo record = linkvalue::special(cell, 1);
    record.showValue = wild; // the wild tag
    m_records.push_back(record);
}

void DodAzezarRules::respinPlay(Spin& spin) {
    if (m_idle) {
        return;
    }
    replaceAll(spin, SYMBOL_WILD);
    replaceAll(spin, SYMBOL_SCATTER);
    // Reel 1 stands empty for the lines: the series' spins pay nothing on them.
    for (int row = 0; row < spin.grid.rowsOn(0); ++row) {
        spin.grid.put({.x = row, .y = 0}, SYMBOL_NONE);
    }
    priceAgain(spin);
    if (m_firstRespin) {
        replaceAll(spin, kNine);
        m_firstRespin = false;
        std::vector<MatrixPos> free;
        std::ranges::copy_if(spin.grid.cells(), std::back_inserter(free),
                             [](const MatrixPos& cell) { return cell.y != 0; });
        if (!m_batches.empty()) {
            m_batches.front() = std::min(m_batches.front(), static_cast<int>(free.size()));
            for (int k = 0; k < m_batches.front(); ++k) {
                lock(spin, Draw::take(spin.random, free), false);
            }
            m_batches.erase(m_batches.begin());
        }
    } else {
        std::vector<MatrixPos> free;
        std::ranges::copy_if(spin.grid.cells(), std::back_inserter(free),
                             [this](const MatrixPos& cell) { return !holds(m_locked, cell); });
        // Drawn at 1, a respin always lands the next batch; otherwise two respins in three do.
        if (!m_batches.empty() && (spin.respins.left == 1 || Draw::below(spin.random, 3) != 0)) {
            const int batch = m_batches.front();
            m_batches.erase(m_batches.begin());
            for (int k = 0; k < batch && !free.empty(); ++k) {
                const MatrixPos cell = Draw::take(spin.random, free);
                lock(spin, cell, Draw::below(spin.random, 100) > 90);
            }
        }
    }
    for (const specialSymbolRaseInfo& record : m_records) {
        m_locked.push_back(record.pos);
    }
    // The reels show reel 1 as a column of 9s.
    for (int row = 0; row < spin.grid.rowsOn(0); ++row) {
        spin.grid.put({.x = row, .y = 0}, kNine);
    }
}

void DodAzezarRules::stopped(Spin& spin) {
    m_toldRewardSpins = 0;
    rulekit::holdingInto(spin.grid, SYMBOL_SCATTER, m_scatters);
    m_presented = m_records;
    if (m_scatters.size() >= 3) {
        spin.effects.add(kScatterShow);
    }
    if (!m_idle) {
        int& counter = spin.respins.left;
        if (counter != kRespins && m_locked.size() > m_symbol9PosStore.size()) {
            // A respin that locks something gives its respin back.
            ++counter;
            ++m_toldRewardSpins;
        }
        if (std::ssize(m_locked) == kLockedToEnd) {
            counter = 0;
            ++m_toldRewardSpins;
        }
        if (counter == 0) {
            // The series ends: every locked cell counts as a 9, and the window is priced once.
            spin.grid.putAll(m_locked, kNine);
            spin.evaluateLines();
            // Batches still to come are forgotten with the series, as the next spin begins.
            m_idle = true;
        }
        spin.effects.add(kSeriesSpin);
    }
    m_rewardSpinNum = spin.respins.left;
    preStoreEffectDate();
}

void DodAzezarRules::randomSymobl9Stacking(Spin& spin) {
    replaceAll(spin, kNine);
    const int count = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomColumnProb);
    stack(spin, kNine, count);
}

void DodAzezarRules::randomFreeSpinSymobl9Stacking(Spin& spin) {
    replaceAll(spin, kNine);
    replaceAll(spin, SYMBOL_SCORE_8);
    const int count = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomColumnFreeProb);
    const int kind = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeSymbolProb);
    stack(spin, kind == 0 ? SYMBOL_SCORE_8 : kNine, count);
}

void DodAzezarRules::stack(Spin& spin, TAG_SYMBOL_TYPE symbol, int count) {
    for (const int number : randomColumu(spin, count)) {
        const int reel = number - 1;
        if (reel < 0 || reel >= spin.grid.reels()) {
            continue;
        }
        const int height = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneRowSymbolProb);
        const int rows = spin.grid.rowsOn(reel);
        int first = 0;
        if (height == 3) {
            first = static_cast<int>(Draw::raw(spin.random) & 1);
        } else if (height == 2) {
            first = Draw::below(spin.random, 3);
        } else if (height == 1) {
            first = static_cast<int>(Draw::raw(spin.random) & 3);
        }
        for (int row = first; row < first + height && row < rows; ++row) {
            spin.grid.put({.x = row, .y = reel}, symbol);
        }
    }
    removeFirstColSymbol(spin);
    // A grid that no step wrote is the one that the game has just priced, and most often a pricing again
    // would give it back as it stands.
    if (spin.grid.anyWritten() || !rulekit::pricingAgainKeepsSpin(spin)) {
        spin.evaluateLines();
    }
    spin.reelRuns = ReelRuns::FromScatters;
}

std::vector<int> DodAzezarRules::randomColumu(const Spin& spin, int count) {
    m_stackColumns.clear();
    for (int k = 0; k < count; ++k) {
        if (!randomOneColumu(spin)) {
            break;
        }
    }
    return m_stackColumns;
}

std::optional<int> DodAzezarRules::randomOneColumu(const Spin& spin) {
    const CsvLevelsInfo::Row& row =
        spin.mode.inFreeSpins ? spin.level.vecRandomOneColumnFreeProb : spin.level.vecRandomOneColumnProb;
    // A reel already stacked, or the index 0 that names none, is never drawn: no draw without end.
    const std::optional<int> number =
        rulekit::drawWeightedAfterFirstFitting(spin.random, row, [this](int index) {
            return index > 0 && std::ranges::find(m_stackColumns, index) == m_stackColumns.end();
        });
    if (number) {
        m_stackColumns.push_back(*number);
    }
    return number;
}

bool DodAzezarRules::removeFirstColSymbol(Spin& spin) {
    const int rows = spin.grid.rowsOn(0);
    for (int row = 0; row < rows; ++row) {
        if (spin.grid.at({.x = row, .y = 0}) != kNine) {
            return false;
        }
    }
    // The row is drawn before its symbol: two draws in one call's arguments come in no set order.
    const int row = Draw::below(spin.random, rows);
    spin.grid.put({.x = row, .y = 0}, otherPaySymbol(spin.random));
    return true;
}

void DodAzezarRules::addBigWinOneTimes(Spin& spin) {
    const TAG_SYMBOL_TYPE high = Draw::below(spin.random, 2);
    const TAG_SYMBOL_TYPE low = 2 + Draw::below(spin.random, 3);
    const bool mirrored = (Draw::raw(spin.random) & 1) != 0;
    for (const MatrixPos& cell : spin.grid.cells()) {
        const int reel = mirrored ? spin.grid.reels() - 1 - cell.y : cell.y;
        // Wilds down the middle, the better pay type on the left and the other on the right.
        spin.grid.put(cell, reel == 2 ? SYMBOL_WILD : (reel < 2 ? high : low));
    }
    priceAgain(spin);
}
