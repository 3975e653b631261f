/*
 * Steps the big wild's reel before the spin and evaluates the cleaned grid again; the stop rewrite
 * then reads the same reel.
 */
#include "outcome/features/MovingBigWild.h"

#include "outcome/StopRewrite.h"
#include "outcome/SymbolDraw.h"

void MovingBigWild::randomFreeSpinMoveBigWild() {
    if (!spin::inFreeSpins()) {
        return reset();
    }
    // With five reels the index runs 4, 3, 2, 1, 0 and stays 0.
    m_reel = m_reel == kNoReel ? std::min(kEntryReel, grid::reels() - 1) : std::max(m_reel - 1, 0);
    m_shared.bigWinOwed = false;
    grid::redraw(grid::holding(grid::ofReel(m_reel), {SYMBOL_SCATTER, SYMBOL_WILD}), symbolDraw::anyPay);
    lines().repetCalcLineInfo();
    lines().repeatScatterAction();
    lines().setReelLenght();
}

void MovingBigWild::changeFreeSpinMoveBigWildData() const {
    StopRewrite{.due = m_reel != kNoReel, .reelsOf = {{0, m_reel}}, .effect = EFFECT_FREESPIN_MOVE_BIG_WILD}
        .apply();
}
