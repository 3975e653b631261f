#include "outcome/features/Booters.h"

#include "outcome/Placement.h"

void Booters::randomBootersAppear() {
    constexpr int kPair = 2;
    m_pair.clear();
    if (awardsFreeSpins() || grid::reels() <= kMiddleReel + 1)
        return;
    const int first = Draw::below(kPair);
    int count = m_ctrl.getAppearBootersNum();
    const bool bigWin = m_shared.takeBigWin();
    if (bigWin || (spin::inFreeSpins() && m_ctrl.getFSChangeBigWildNum() != 0))
        count = kPair;
    if (bigWin)
        prepareBigWin();

    for (int placed = 0; placed < count; ++placed) {
        const bool drops = (first + placed) % kPair == 0;
        MatrixPos cell{Draw::below(grid::rows()),
                       drops ? Draw::below(kMiddleReel) : Draw::between(kMiddleReel + 1, grid::reels() - 1)};
        if (bigWin)
            cell.y = drops ? kMiddleReel - 1 : kMiddleReel + 1;
        grid::put(cell, drops ? SYMBOL_SCORE_9 : SYMBOL_SCORE_8);
        if (count == kPair)
            m_pair.push_back(cell);
    }
    // A pair is evaluated at the stop, with its wild reels.
    if (count > 0 && count != kPair)
        lines().repetCalcKeepingRoundEffects();
}

/// Good symbols on the first reel, and two wilds between the pair.
void Booters::prepareBigWin() {
    for (const MatrixPos& cell : grid::notHolding(grid::ofReel(0), {SYMBOL_SCATTER}))
        grid::put(cell, SYMBOL_SCORE_7 + Draw::below(cell.x + 1));
    placement::scatterOver(grid::ofReel(kMiddleReel), SYMBOL_WILD, 2);
}
