/*
 * Draws a multiplier for each wild of a free spin and evaluates the lines again with them. The
 * draw fills working lists, which are copied for the screen when the reels stop, so the screen's
 * lists stay whole while the next spin is drawn.
 */
#include "themes/retired/zuza/ZuzaRules.h"

#include "themes/common/CellRules.h"
#include "util/Draw.h"

// ---- While the outcome is drawn.

void ZuzaRules::drawn(Spin& spin) {
    // Cleared before the mode check, so a paid spin leaves both lists empty and adds no multiplier
    // effect when it stops.
    m_multipliers.clear();
    m_wilds.clear();
    if (!spin.mode.inFreeSpins) {
        return;
    }
    m_wilds = spin.grid.holding({SYMBOL_WILD});
    std::vector<structChangeMultiWild> records;
    for (const MatrixPos& cell : m_wilds) {
        const int multiplier = Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneSymbolRase);
        m_multipliers.push_back(multiplier);
        records.push_back({.row = cell.x, .reel = cell.y, .symbolMulti = multiplier});
    }
    if (!records.empty()) {
        spin.multipliedWilds = std::move(records);
        spin.evaluateLines();
    }
}

// ---- When the reels have stopped.

void ZuzaRules::present() {
    m_wildStore = m_wilds;
    m_multiplierStore = m_multipliers;
}

void ZuzaRules::stopped(Spin& spin) {
    present();
    rulekit::repeatAddEffect(spin);
    if (!m_wildStore.empty()) {
        spin.effects.add(kWildMultipliers);
    }
}
