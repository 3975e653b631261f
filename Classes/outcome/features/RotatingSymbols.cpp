/*
 * Picks which pay symbols rotate and which of them turn wild, publishes both lists before the
 * stop, and rewrites the grid at the stop. The controller's bonus flag links the two steps:
 * changeSymbolAndAddEffect acts only if randomChangeWildPos has left it true.
 */
#include "outcome/features/RotatingSymbols.h"

#include "outcome/StopRewrite.h"
#include "outcome/SymbolDraw.h"

void RotatingSymbols::randomChangeWildPos() {
    Cells bonuses = grid::holding(grid::byRow(), {SYMBOL_BONUS});
    // In free spins the controller can ask for a bonus when none has landed; it never replaces a
    // scatter.
    if (bonuses.empty() && spin::inFreeSpins() && m_ctrl.getEndLineChangeBigWildNum() == 1) {
        bonuses = Draw::sample(grid::notHolding(grid::byRow(), {SYMBOL_SCATTER}), 1);
        grid::putAll(bonuses, SYMBOL_BONUS);
        lines().repetCalcKeepingRoundEffects();
    }
    m_ctrl.setHaveBouns(!bonuses.empty());
    if (bonuses.empty()) {
        return;
    }
    m_bonusCell = bonuses.back();

    reset();
    m_vecRotateSymbolPos =
        lists::keepIf(grid::byRow(), [](const MatrixPos& cell) { return grid::at(cell) <= SYMBOL_SCORE_4; });
    // With nothing to rotate, the first bonus becomes a pay symbol and the flag is withdrawn, so
    // the stop does nothing.
    if (m_vecRotateSymbolPos.empty()) {
        grid::put(bonuses.front(), symbolDraw::anyPay());
        m_ctrl.setHaveBouns(false);
        return lines().repetCalcKeepingRoundEffects();
    }
    m_vecChangeWildPos =
        Draw::sample(m_vecRotateSymbolPos,
                     spin::inFreeSpins() ? m_ctrl.getSymbolChangeToWildNum() : m_ctrl.getChangeWildProb());
    spin::publish(featureKey::kRotateSymbolPos, m_vecRotateSymbolPos);
    spin::publish(featureKey::kChangeWildPos, m_vecChangeWildPos);
}

void RotatingSymbols::changeSymbolAndAddEffect() const {
    // The flag is needed as well as the list, which a spin without a bonus leaves as it was.
    if (!m_ctrl.getHaveBouns() || m_vecRotateSymbolPos.empty()) {
        return;
    }
    StopRewrite{.due = !m_vecChangeWildPos.empty(), .cells = m_vecChangeWildPos}.apply();
    queue(EFFECT_ROTATE_SMALL_SYMBOL);
}

void RotatingSymbols::reset() {
    m_vecRotateSymbolPos.clear();
    m_vecChangeWildPos.clear();
}
