/*
 * Picks this spin's cells for three variants and keeps them for the stop.
 */
#include "outcome/features/PlantedWilds.h"

#include "outcome/Placement.h"
#include "outcome/SymbolDraw.h"

void PlantedWilds::randomChangeInVuzod() {
    // A count of 0 still assigns the result, so the last spin's cells do not linger.
    m_planted = placement::plant(SYMBOL_WILD, bonusOrFreeSpinsQueued() ? 0 : m_ctrl.getChangeBigWildNum());
}

void PlantedWilds::randomFreeSpinCahngeToBigWildCtrl() {
    m_planted = placement::plant(SYMBOL_WILD, freeSpinsAhead() ? m_ctrl.getFreeSpinChangeBigWildNum() : 0);
}

void PlantedWilds::randomChangeInDididAved() {
    m_markers.clear();
    m_smallWilds.clear();
    if (!spin::inFreeSpins()) {
        return;
    }
    // Top symbols that landed by chance go first, or they would look like planted markers.
    grid::redraw(grid::holding(grid::byReel(), {SYMBOL_SCORE_9, SYMBOL_BONUS}), symbolDraw::payBelowTop);
    if (!bonusOrFreeSpinsQueued()) {
        m_markers = placement::plant(SYMBOL_SCORE_9, m_ctrl.getChangeBigWildNum());
    }
    // Small wilds avoid every marked reel, and here they are only listed, not written.
    Cells open = grid::notHolding(grid::byReel(), {SYMBOL_SCATTER, SYMBOL_WILD});
    for (const MatrixPos& marker : m_markers) {
        open = grid::offReel(open, marker.y);
    }
    m_smallWilds = Draw::sample(open, m_ctrl.getChangeWildNum());
}
