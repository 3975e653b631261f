#include "outcome/features/Booters.h"

#include "outcome/Placement.h"

void Booters::randomBootersAppear() {
    constexpr int kPair = 2;
    m_pair.clear();
    if (awardsFreeSpins() || grid::reels() <= kMiddleReel + 1) {
        return;
    }
    const int first = Draw::below(kPair);
    int count = m_ctrl.getAppearBootersNum();
    if (spin::inFreeSpins() && m_ctrl.getFSChangeBigWildNum() != 0) {
        count = kPair;
    }
    // An owed big win sends the pair to the reels beside the middle one, which gets two wilds.
    int pairedForBigWin = 0;
    if (m_shared.bigWinOwed) {
        count = kPair;
        pairedForBigWin = kPair;
        prepareBigWin();
    } else if (count < 1) {
        return;
    }

    int wildRow = -1;
    for (int placed = 0; placed < count; ++placed) {
        const bool drops = (first + placed) % kPair == 0;
        MatrixPos cell{Draw::below(grid::rows()),
                       drops ? Draw::below(kMiddleReel) : Draw::between(kMiddleReel + 1, grid::reels() - 1)};
        if (count == kPair) {
            if (pairedForBigWin > 0) {
                cell.y = drops ? kMiddleReel - 1 : kMiddleReel + 1;
                --pairedForBigWin;
            }
            m_pair.push_back(cell);
        }
        grid::put(cell, drops ? SYMBOL_SCORE_9 : SYMBOL_SCORE_8);
        if (m_shared.bigWinOwed) {
            wildRow = Draw::until([] { return Draw::below(grid::rows()); },
                                  [&](int row) { return row != wildRow || grid::rows() < 2; });
            grid::put({wildRow, kMiddleReel}, SYMBOL_WILD);
        }
    }
    if (pairedForBigWin == 0 && m_shared.bigWinOwed) {
        m_shared.bigWinOwed = false;
    }
    // A pair is evaluated at the stop, with its wild reels.
    if (count != kPair) {
        lines().repetCalcKeepingRoundEffects();
    }
}

/// Good symbols on the first reel, where no booter of the pair goes.
void Booters::prepareBigWin() {
    for (const MatrixPos& cell : grid::notHolding(grid::ofReel(0), {SYMBOL_SCATTER})) {
        grid::put(cell, SYMBOL_SCORE_7 + Draw::below(cell.x + 1));
    }
}
