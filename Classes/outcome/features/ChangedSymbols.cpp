/*
 * Keeps one chosen symbol through a round of free spins, in shared state where SYMBOL_NONE means
 * that no round runs. In each spin the held cells are turned first, then the rest, and the wins of
 * the new evaluation decide which cells are held next. The end of a round clears the lists and the
 * choice.
 */
#include "outcome/features/ChangedSymbols.h"

#include "outcome/Placement.h"

void ChangedSymbols::randomFreeSpinChangeSymbolCtrl() {
    TAG_SYMBOL_TYPE& chosen = m_shared.m_eChooseSymbolType;
    if (chosen == SYMBOL_NONE) {
        if (lines().checkFreeSpinEffect()) {
            chosen = Draw::between(SYMBOL_SCORE_9, SYMBOL_SCORE_7);
            queue(EFFECT_SYMBOL_CHANGE);
        }
        // The spin that wins the award only chooses the symbol; cells turn from the next call on.
        return;
    }

    // Written before the search, so that the held cells are found again along with the newly
    // landed ones.
    grid::putAll(m_vecNeedFixSymbolPos, chosen);
    m_vecAllChangeSymbolPos = grid::holding(grid::byReel(), {SYMBOL_SCORE_9, SYMBOL_SCORE_8, SYMBOL_SCORE_7});
    grid::putAll(m_vecAllChangeSymbolPos, chosen);
    lines().repetCalcKeeping({EFFECT_LEVELUP});
    if (!m_vecAllChangeSymbolPos.empty()) {
        queue(EFFECT_NEED_FIX_SYMBOL);
    }
    adjustNeedFixSymbolPos();
}

void ChangedSymbols::adjustNeedFixSymbolPos() {
    m_vecNeedFixSymbolPos = m_vecAllChangeSymbolPos;
    for (const LineInfoTag& win : lines().getSpinValidLineInfo()) {
        if (win.symbolType == m_shared.m_eChooseSymbolType) {
            m_vecNeedFixSymbolPos = grid::except(m_vecNeedFixSymbolPos, win.winCells);
        }
    }
}

void ChangedSymbols::replaceNeedChangeSymbol() {
    if (freeSpinsAhead()) {
        grid::putAll(m_vecNeedFixSymbolPos, m_shared.m_eChooseSymbolType);
    } else {
        cleanFreeSpinChangeVec();
    }
}

void ChangedSymbols::cleanFreeSpinChangeVec() {
    reset();
    // Cleared before the call below, which would otherwise turn cells into the old symbol instead
    // of choosing.
    m_shared.m_eChooseSymbolType = SYMBOL_NONE;
    if (lines().checkFreeSpinEffect()) {
        randomFreeSpinChangeSymbolCtrl();
    }
}

// No step of the round calls this: its spins turn their cells through `randomFreeSpinChangeSymbolCtrl` alone.
void ChangedSymbols::addRandomChooseSymbol() const {
    const TAG_SYMBOL_TYPE chosen = m_shared.m_eChooseSymbolType;
    if (chosen != SYMBOL_NONE) {
        placement::scatterOver(grid::notHolding(grid::byReel(), {chosen}), chosen,
                               m_ctrl.getFreeSpinAddFixNum());
    }
}

void ChangedSymbols::reset() {
    m_vecAllChangeSymbolPos.clear();
    m_vecNeedFixSymbolPos.clear();
}
