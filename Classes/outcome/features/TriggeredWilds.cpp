/*
 * Offers three independent ways to choose cells that are to turn wild. They write no wilds
 * themselves: the chosen cells and the flags go into m_shared. Each method first clears the lists
 * it fills, so a spin without a trigger leaves no cells from the one before.
 */
#include "outcome/features/TriggeredWilds.h"

#include "outcome/Placement.h"
#include "outcome/SymbolDraw.h"

void TriggeredWilds::randomBonusRoundChangeToWild() {
    m_shared.bonusNeighbours.clear();
    m_shared.bonusCells = grid::holding(grid::byRow(), {SYMBOL_BONUS});
    m_shared.haveBonus = !m_shared.bonusCells.empty();
    m_shared.changedSymbol = m_shared.haveBonus && spin::inFreeSpins();
    if (spin::inFreeSpins()) {
        // In free spins a bonus is shown as a pay symbol and its neighbours are not collected.
        // changedSymbol records that the grid differs from what landed.
        return grid::putAll(m_shared.bonusCells, SYMBOL_SCORE_8);
    }
    for (const MatrixPos& bonus : m_shared.bonusCells) {
        placement::addNeighbours(m_shared.bonusNeighbours, bonus, m_ctrl.getBonusRoundChangeWildNum(),
                                 awardsFreeSpins());
    }
}

void TriggeredWilds::randomBonusSymbolChangeWild() {
    m_shared.cellsToTurnWild.clear();
    m_shared.bonusCells = grid::holding(grid::byRow(), {SYMBOL_BONUS});
    if (m_shared.bonusCells.empty()) {
        return;
    }
    if (spin::inFreeSpins()) {
        // The exchange hands over the cells and empties the shared list in one step, so no bonus
        // remains recorded once the symbols are gone.
        grid::redraw(std::exchange(m_shared.bonusCells, {}), symbolDraw::payBelowTop);
        lines().repetCalcKeepingRoundEffects();
    } else {
        m_shared.cellsToTurnWild =
            grid::holding(grid::byRow(), {SYMBOL_SCORE_3, SYMBOL_SCORE_2, SYMBOL_SCORE_1});
    }
}

void TriggeredWilds::randomFreeSpinSpecialSymbolAppear() {
    Cells& scatters = m_shared.specialCells;
    scatters.clear();
    m_shared.cellsToTurnWild.clear();
    m_shared.changedSymbol = false;
    if (!spin::inFreeSpins()) {
        return;
    }

    // Looked up anew at each use, so the later choice of wild cells leaves out the scatters that
    // have just been placed.
    const auto openCells = [] {
        return grid::notHolding(grid::byRow(), {SYMBOL_SCATTER, SYMBOL_BONUS, SYMBOL_WILD});
    };
    scatters = grid::holding(grid::byRow(), {SYMBOL_SCATTER});
    if (!awardsFreeSpins()) {
        // Landed scatters that award nothing are replaced, and the feature then places its own:
        // with two landed and a count of 1, two cells are drawn again and one new scatter appears.
        m_shared.changedSymbol = grid::redraw(scatters, symbolDraw::payBelowTop);
        const int count = m_ctrl.getSpecialSymbolNum();
        // A spin that draws no scatter turns nothing wild either.
        if (count == 0) {
            scatters.clear();
            return;
        }
        scatters = Draw::sample(openCells(), count);
        grid::putAll(scatters, SYMBOL_SCATTER);
        m_shared.changedSymbol |= !scatters.empty();
    }
    m_shared.cellsToTurnWild = Draw::sample(openCells(), m_ctrl.getSymbolChangeToWildNum());
}
