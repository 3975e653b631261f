#include "themes/fixedreel/ThrownWildRules.h"

#include "themes/common/ForcedGridRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <utility>

using namespace rulekit;

// ---- While the outcome is drawn.

void ThrownWildRules::drawn(Spin& spin) {
    m_cells.restart();
    if (m_theme->chosenWildMultiplier > 1) {
        spin.multipliedWilds.clear();
    }
    if (!spin.mode.inFreeSpins) {
        return;
    }
    if (m_theme->bigWinReel >= 0 && takeOwedBigWin(spin)) {
        setFixedReel(m_theme->bigWinReel);
        m_bigWinWilds = m_theme->bigWinWilds;
    }
    std::vector<MatrixPos> candidates = prepareFreeSpin(spin);
    const int count = wildCount(spin, static_cast<int>(candidates.size()));
    std::vector<MatrixPos>& chosen = m_cells.working();
    chosen = Draw::sample(spin.random, std::move(candidates), count);
    if (m_theme->chosenWildMultiplier > 1) {
        for (const MatrixPos& cell : chosen) {
            if (spin.grid.at(cell) == SYMBOL_WILD) {
                spin.multipliedWilds.push_back(
                    {.row = cell.x, .reel = cell.y, .symbolMulti = m_theme->chosenWildMultiplier});
            }
        }
    }
    // Written only now: the moves above look for the symbols that the wild reel would cover.
    coverFixedReel(spin);
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScattersAndBonus;
}

std::vector<MatrixPos> ThrownWildRules::prepareFreeSpin(Spin& spin) {
    std::vector<TAG_SYMBOL_TYPE> excluded;
    if (m_theme->onlyFixedReelWild) {
        for (const MatrixPos& cell : spin.grid.holding({SYMBOL_WILD})) {
            if (!onFixedReel(cell)) {
                spin.grid.put(cell, static_cast<TAG_SYMBOL_TYPE>(Draw::below(spin.random, SYMBOL_SCATTER)));
            }
        }
        excluded.push_back(SYMBOL_WILD);
    }
    if (m_theme->dropsBonuses) {
        replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
    }
    if (spin.freeSpins.awarded > 0) {
        excluded.push_back(SYMBOL_SCATTER);
        moveOffFixedReel(spin, SYMBOL_SCATTER);
    }
    if (spin.effects.contains(EFFECT_BONUS)) {
        excluded.push_back(SYMBOL_BONUS);
        if (!m_theme->dropsBonuses) {
            moveOffFixedReel(spin, SYMBOL_BONUS);
        }
    }
    return cellsOffFixedReel(spin.grid, excluded);
}

int ThrownWildRules::wildCount(Spin& spin, int candidates) {
    const int drawn = drawAgainstFirst(spin.random, spin.level.vecRandChangeToWildProb);
    if (m_bigWinWilds <= 0) {
        return std::min(drawn, candidates);
    }
    // A big win's wilds come two or three at a time (a draw below the wilds owed, again until it is 1 or 2;
    // with one owed the first draw stands), and the last free spin takes what is left.
    int count = 0;
    if (spin.freeSpins.left == 1) {
        count = std::exchange(m_bigWinWilds, 0);
    } else {
        const auto fits = [this](int k) { return m_bigWinWilds == 1 || k == 1 || k == 2; };
        count = 1 + drawBelowFitting(spin.random, m_bigWinWilds, fits).value_or(0);
        m_bigWinWilds -= count;
    }
    // No more cells than there are candidates.
    return std::min(count, candidates);
}

// ---- When the reels have stopped.

void ThrownWildRules::stopped(Spin& spin) {
    present();
    turnWild(spin, {&m_cells.working()}, spin.mode.inFreeSpins && m_theme->coversAgainAtStop);
    if (spin.mode.inFreeSpins) {
        spin.effects.add(kThrow);
    }
}
