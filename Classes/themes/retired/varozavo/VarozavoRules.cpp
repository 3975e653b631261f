#include "themes/retired/varozavo/VarozavoRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

using namespace rulekit;

namespace {

/// The lowest of the symbols that replace a broken pair's top symbol; the highest is the last pay symbol.
constexpr TAG_SYMBOL_TYPE kLowestReplacement = SYMBOL_SCORE_7;

bool holds(const SymbolGrid& grid, int row, int reel, TAG_SYMBOL_TYPE type) {
    return reel >= 0 && reel < grid.reels() && row < grid.rowsOn(reel) &&
           grid.at({.x = row, .y = reel}) == type;
}

} // namespace

// ---- While the outcome is drawn.

void VarozavoRules::drawn(Spin& spin) {
    m_bonusPos = kNoCell;
    m_changeWild.clear();
    m_pair.clear();
    m_freeSpin = spin.mode.inFreeSpins;
    if (m_freeSpin) {
        replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
        breakPairs(spin);
        if (spin.freeSpins.awarded < 1) {
            placePair(spin);
        }
    } else {
        // A spin that awards free spins runs no tiger.
        if (spin.freeSpins.awarded >= 1) {
            replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
        }
        if (const std::vector<MatrixPos> bonuses = spin.grid.holding({SYMBOL_BONUS}); !bonuses.empty()) {
            m_bonusPos = bonuses.front();
            for (int reel = m_bonusPos.y; reel >= 0; --reel) {
                if (m_bonusPos.x < spin.grid.rowsOn(reel)) {
                    m_changeWild.push_back({.x = m_bonusPos.x, .y = reel});
                }
            }
        }
    }
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

void VarozavoRules::breakPairs(Spin& spin) {
    SymbolGrid& grid = spin.grid;
    for (const MatrixPos& cell : grid.holding({SYMBOL_SCORE_9})) {
        if (holds(grid, cell.x, cell.y + 1, SYMBOL_SCORE_8) ||
            holds(grid, cell.x, cell.y - 1, SYMBOL_SCORE_8)) {
            grid.put(cell, static_cast<TAG_SYMBOL_TYPE>(
                               kLowestReplacement +
                               Draw::below(spin.random, SYMBOL_SCORE_1 - kLowestReplacement + 1)));
        }
    }
}

void VarozavoRules::placePair(Spin& spin) {
    if (Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneBoolTag) == 0) {
        return;
    }
    const int left = Draw::weightedAfterFirst(spin.random, spin.level.vecSymbolShowCol);
    // The pair takes the drawn reel and the one to its right: a draw of the last reel, or past it, places
    // none.
    if (left < 0 || left + 1 >= spin.grid.reels()) {
        return;
    }
    // A row drawn again while either cell holds a scatter; with none free, no pair.
    const std::optional<int> drawnRow = drawBelowFitting(
        spin.random, std::min(spin.grid.rowsOn(left), spin.grid.rowsOn(left + 1)), [&](int row) {
            return !holds(spin.grid, row, left, SYMBOL_SCATTER) &&
                   !holds(spin.grid, row, left + 1, SYMBOL_SCATTER);
        });
    if (!drawnRow) {
        return;
    }
    const int row = *drawnRow;
    m_pairType = Draw::below(spin.random, 2) == 0 ? TIGER_PAIR_TOP_LEFT : TIGER_PAIR_TOP_RIGHT;
    const MatrixPos first{.x = row, .y = left};
    const MatrixPos second{.x = row, .y = left + 1};
    const bool topLeft = m_pairType == TIGER_PAIR_TOP_LEFT;
    spin.grid.put(first, topLeft ? SYMBOL_SCORE_9 : SYMBOL_SCORE_8);
    spin.grid.put(second, topLeft ? SYMBOL_SCORE_8 : SYMBOL_SCORE_9);
    m_pair = {first, second};
}

// ---- When the reels have stopped.

void VarozavoRules::present() {
    m_pairStore = m_pair;
    m_changeWildStore = m_changeWild;
    m_bonusPosStore = m_bonusPos;
    m_pairTypeStore = m_pairType;
}

void VarozavoRules::stopped(Spin& spin) {
    present();
    if (m_freeSpin) {
        for (const MatrixPos& cell : m_pair) {
            fillReel(spin.grid, cell.y, SYMBOL_WILD);
        }
    } else {
        spin.grid.putAll(m_changeWild, SYMBOL_WILD);
    }
    repeatAddEffect(spin);
    if (!m_changeWild.empty()) {
        spin.effects.add(kTigerRun);
    } else if (!m_pair.empty()) {
        spin.effects.add(kBigWildPair);
    }
}
