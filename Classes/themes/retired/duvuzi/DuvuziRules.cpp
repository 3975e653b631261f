/*
 * Draws Duvuzi's outcome and then turns it into what the stopped reels hold. drawn() writes single
 * wilds or sevens on the grid and remembers their cells; stopped() copies those cells for the
 * screen, widens them to full reels or wilds, and adds the effect that shows the change. The
 * working members belong to the spin in hand, while the stored copies change only in present() or
 * through their setters.
 */
#include "themes/retired/duvuzi/DuvuziRules.h"

#include "themes/common/CellRules.h"
#include "themes/common/HeldColumnRules.h"
#include "util/Draw.h"

#include <algorithm>

using namespace rulekit;

// ---- While the outcome is drawn.

void DuvuziRules::drawn(Spin& spin) {
    m_wild.clear();
    m_score7.clear();
    m_freeSpin = spin.mode.inFreeSpins;
    if (m_freeSpin) {
        drawFreeSpin(spin);
    } else {
        // The held column ends with the round, so the next round starts with none.
        m_fixCol.set(HeldColumn::kNone);
        if (const std::vector<MatrixPos> bonuses = spin.grid.holding({SYMBOL_BONUS}); !bonuses.empty()) {
            m_bonusPos = bonuses.front();
            initVecWildPos(spin);
        }
    }
    // The lines are evaluated with the drawn wilds and sevens in place, but before stopped() turns
    // them into big wilds and wilds.
    spin.evaluateLines();
    spin.reelRuns = ReelRuns::FromScatters;
}

void DuvuziRules::drawFreeSpin(Spin& spin) {
    // Bonus symbols and sevens that the reels brought are taken off first, so the sevens on the
    // grid are the ones recorded in m_score7.
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_BONUS);
    replaceWithPaySymbols(spin.random, spin.grid, kSeven);
    // A weight row longer than the window names no column of it: none is held, and the next free spin draws
    // again.
    m_fixCol.updateFromRow(spin, spin.level.vecRandomChangeBigPro);
    m_fixCol.cover(spin.grid, SYMBOL_WILD);
    std::vector<MatrixPos> ordinary = ordinaryCells(spin.grid);
    // Capped at the cells available: a draw of 5 with 3 ordinary cells left places 3 sevens.
    const int count = std::min(Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeSymbolProb),
                               static_cast<int>(ordinary.size()));
    for (int seven = 0; seven < count; ++seven) {
        const MatrixPos cell = Draw::take(spin.random, ordinary);
        spin.grid.put(cell, kSeven);
        m_score7.push_back(cell);
    }
}

void DuvuziRules::initVecWildPos(Spin& spin) {
    replaceWithPaySymbols(spin.random, spin.grid, SYMBOL_WILD);
    const int wanted = drawAgainstFirst(spin.random, spin.level.vecRandChangeToWildProb);
    // A chosen reel becomes all wild at the stop, which would wipe out its scatters. When the spin
    // has awarded free spins, reels with a scatter are therefore left out.
    std::vector<int> reels = spin.freeSpins.awarded >= 1
                                 ? reelsWithout(spin.grid, {SYMBOL_BONUS, SYMBOL_WILD, SYMBOL_SCATTER})
                                 : reelsWithout(spin.grid, {SYMBOL_BONUS, SYMBOL_WILD});
    const int count = std::min(wanted, static_cast<int>(reels.size()));
    for (int wild = 0; wild < count; ++wild) {
        const int reel = Draw::take(spin.random, reels);
        // A row drawn again while its cell holds a scatter; a reel of scatters gets no wild.
        const std::optional<MatrixPos> cell =
            drawFitting(spin.random, cellsOfReel(spin.grid, reel),
                        [&](const MatrixPos& each) { return spin.grid.at(each) != SYMBOL_SCATTER; });
        if (cell) {
            spin.grid.put(*cell, SYMBOL_WILD);
        }
    }
    // Wilds from the reels were replaced at the top, so this finds just the ones placed here. It
    // can be shorter than count, or empty, in which case no big wild effect is added.
    m_wild = spin.grid.holding({SYMBOL_WILD});
}

// ---- When the reels have stopped.

void DuvuziRules::present() {
    m_bonusStore = m_bonusPos;
    m_wildStore = m_wild;
    m_fixColStore = m_fixCol.column();
    m_score7Store = m_score7;
}

void DuvuziRules::stopped(Spin& spin) {
    // Stored before the grid changes; present() reads members alone and needs no Spin.
    present();
    for (const MatrixPos& cell : m_wild) {
        fillReel(spin.grid, cell.y, SYMBOL_WILD);
    }
    spin.grid.putAll(m_score7, SYMBOL_WILD);
    repeatAddEffect(spin);
    if (m_freeSpin) {
        spin.effects.add(kHeldColumn);
    } else if (!m_wild.empty()) {
        spin.effects.add(kBigWilds);
    }
}
