/*
 * Redraws the marker's symbol off a free spin's grid, then writes new markers and keeps their
 * cells. Each variant goes through the same clearing step first and stops when that returns false.
 * The variants that weight their reels also choose cells to turn wild, but only list them in the
 * shared state and leave the grid as it is there.
 */
#include "outcome/features/BigWildMarkers.h"

#include "outcome/Placement.h"
#include "outcome/SymbolDraw.h"

bool BigWildMarkers::clearTheWay(const Cells& order, TAG_SYMBOL_TYPE marker,
                                 TAG_SYMBOL_TYPE (*replacement)()) {
    m_markers.clear();
    // This assignment overwrites the flag, so later steps may only add to it. The symbol is taken
    // off even when the spin awards free spins and gets no markers.
    m_shared.changedSymbol = spin::inFreeSpins() && grid::redraw(grid::holding(order, {marker}), replacement);
    return spin::inFreeSpins() && !awardsFreeSpins();
}

void BigWildMarkers::randomFreespinChangeSpecialBigwild() {
    constexpr int kBigWinMarkers = 3;
    const TAG_SYMBOL_TYPE marker = outcomeRow().wildMarkers ? SYMBOL_WILD : SYMBOL_SCORE_9;
    if (!clearTheWay(grid::byRow(), marker,
                     outcomeRow().noStrayMarkers ? symbolDraw::payBelowTop : symbolDraw::anyPay)) {
        return;
    }
    int count = m_ctrl.getSpecialChangeBigWildNum();
    // Asked only once markers are allowed, so a spin without them leaves the big win untaken. The
    // ordinary count has been drawn by then and is replaced.
    if (m_shared.takeBigWin()) {
        count = kBigWinMarkers;
    }
    m_markers = placement::plant(marker, count);
    m_shared.changedSymbol |= !m_markers.empty();
}

void BigWildMarkers::randomFreeSpinBigWildChangeWild() {
    if (outcomeRow().topSymbolMarkers) {
        return randomFreeSpinBigWildChangeInfo();
    }
    markReelsAndCells(SYMBOL_WILD, symbolDraw::anyPay);
}

void BigWildMarkers::randomFreeSpinBigWildChangeInfo() {
    markReelsAndCells(SYMBOL_SCORE_9, symbolDraw::payBelowTop);
}

void BigWildMarkers::markReelsAndCells(TAG_SYMBOL_TYPE marker, TAG_SYMBOL_TYPE (*replacement)()) {
    constexpr int kFewestBigWinWilds = 4;
    constexpr int kMostBigWinWilds = 6;
    m_shared.cellsToTurnWild.clear();
    if (!clearTheWay(grid::byReel(), marker, replacement)) {
        return;
    }
    std::vector<int> freeReels = grid::reelList();
    const int count = m_ctrl.getSpecialChangeBigWildNum();
    for (int placed = 0; placed < count && !freeReels.empty(); ++placed) {
        // The row is drawn with the first reel, and stands when that reel has to be drawn again.
        const int firstDrawn = ProbabilityCtrl::randomSpecialShowCol();
        const int row = Draw::below(grid::rows());
        const std::optional<int> reel =
            lists::contains(freeReels, firstDrawn)
                ? std::optional(firstDrawn)
                : placement::drawAllowedReel(freeReels, ProbabilityCtrl::randomSpecialShowCol);
        if (!reel) {
            break;
        }
        // Taking the reel out keeps the markers to one a reel, and ends the loop when the count
        // exceeds the number of reels.
        lists::removeFirst(freeReels, *reel);
        m_markers.push_back({row, *reel});
    }
    if (m_markers.empty()) {
        return;
    }
    grid::putAll(m_markers, marker);
    m_shared.changedSymbol = true;

    // Only reels without a marker are open: with markers on reels 1 and 3 of five, the cells come
    // from reels 0, 2 and 4.
    const Cells open =
        lists::keepIf(grid::notHolding(grid::byRow(), {SYMBOL_BONUS}),
                      [&](const MatrixPos& cell) { return lists::contains(freeReels, cell.y); });
    int cells = m_ctrl.getSymbolChangeToWildNum();
    if (m_shared.takeBigWin()) {
        cells = Draw::between(kFewestBigWinWilds, kMostBigWinWilds);
    }
    m_shared.cellsToTurnWild = Draw::sample(open, cells);
}
