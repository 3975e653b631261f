/*
 * Draws Rorovur's outcome, with one path for base spins and another for free spins, and at the
 * stop turns it into wilds and effects. drawn() clears both cell lists and fills at most one of
 * them, so a spin has either a change to wild or moving wilds. present() copies the results for
 * the screen, and the next free spin also reads that copy to learn which cells to avoid.
 */
#include "themes/retired/rorovur/RorovurRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

// ---- While the outcome is drawn.

void RorovurRules::drawn(Spin& spin) {
    m_changeWild.clear();
    m_nextTwoWild.clear();
    if (spin.mode.inFreeSpins) {
        RandomTwoWildPos(spin);
    } else {
        RandomOneBounsPos(spin);
        // Every base spin resets the multipliers, so a round of free spins starts from 1 and 1.
        m_multipliers = {1, 1};
    }
}

void RorovurRules::RandomOneBounsPos(Spin& spin) {
    const std::vector<MatrixPos> bonuses = spin.grid.holding({SYMBOL_BONUS});
    if (bonuses.empty()) {
        return;
    }
    m_bonusPos = bonuses.front();
    std::vector<TAG_SYMBOL_TYPE> shown;
    for (const MatrixPos& cell : spin.grid.cells()) {
        // Each symbol is listed once, however many cells show it, so a symbol on four cells has
        // one entry, like a symbol on a single cell.
        if (const TAG_SYMBOL_TYPE type = spin.grid.at(cell);
            isPaySymbol(type) && std::ranges::find(shown, type) == shown.end()) {
            shown.push_back(type);
        }
    }
    if (shown.empty()) {
        return;
    }
    m_changeType = Draw::pick(spin.random, shown);
    // The symbol's existing copies are replaced before the drawn number is written. The gathered
    // cells stay this symbol until stopped() makes them wild.
    replaceWithPaySymbols(spin.random, spin.grid, m_changeType);
    // Drawn below the row's declared total, as the outcome control's count of change wilds is.
    const int count = drawAgainstFirst(spin.random, spin.level.vecRandChangeToWildProb);
    writeAtRandom(spin.random, spin.grid, ordinaryCells(spin.grid), count, m_changeType);
    m_changeWild = spin.grid.holding({m_changeType});
}

void RorovurRules::RandomTwoWildPos(Spin& spin) {
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_WILD);
    std::vector<MatrixPos> candidates = ordinaryCells(spin.grid);
    // Uses the stored cells because drawn() has already cleared m_nextTwoWild. After a base spin
    // the store is empty, so the first free spin may use any ordinary cell.
    std::erase_if(candidates, [this](const MatrixPos& cell) { return holds(m_moveWildStore, cell); });
    for (int wild = 0; wild < kMovingWildCount && !candidates.empty(); ++wild) {
        const auto chosen = candidates.begin() + Draw::below(spin.random, std::ssize(candidates));
        spin.grid.put(*chosen, SYMBOL_WILD);
        m_nextTwoWild.push_back(*chosen);
        // Erased last, since erasing invalidates the iterator that the two lines above read. It
        // also keeps the second wild off the first one's cell.
        candidates.erase(chosen);
    }
    spin.evaluateLines();
    for (std::size_t wild = 0; wild < m_nextTwoWild.size(); ++wild) {
        int& multiplier = m_multipliers.at(wild);
        // Lines must be evaluated before this test. A wild that keeps missing goes 1, 2, 4, 8 and
        // then stays, as 16 is over the limit; a win leaves its multiplier as it is.
        if (!onWinningLine(spin, m_nextTwoWild[wild]) && multiplier * 2 <= kHighestMultiplier) {
            multiplier *= 2;
        }
    }
    spin.multipliedWilds.clear();
}

// ---- When the reels have stopped.

void RorovurRules::present() {
    m_changeWildStore = m_changeWild;
    m_moveWildStore = m_nextTwoWild;
    m_bonusPosStore = m_bonusPos;
    m_changeTypeStore = m_changeType;
    m_multipliersStore = m_multipliers;
}

void RorovurRules::stopped(Spin& spin) {
    present();
    spin.grid.putAll(m_changeWildStore, SYMBOL_WILD);
    repeatAddEffect(spin);
    if (spin.mode.inFreeSpins) {
        spin.effects.add(kMovingWilds);
    }
    if (!m_changeWild.empty()) {
        spin.effects.add(kChangeToWild);
    }
}
