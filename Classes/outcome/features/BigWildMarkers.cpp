#include "outcome/features/BigWildMarkers.h"

#include "outcome/Placement.h"
#include "outcome/SymbolDraw.h"

bool BigWildMarkers::clearTheWay(TAG_SYMBOL_TYPE marker, TAG_SYMBOL_TYPE (*replacement)()) {
    m_markers.clear();
    m_shared.changedSymbol =
        spin::inFreeSpins() && grid::redraw(grid::holding(grid::byRow(), {marker}), replacement);
    return spin::inFreeSpins() && !awardsFreeSpins();
}

void BigWildMarkers::randomFreespinChangeSpecialBigwild() {
    constexpr int kBigWinMarkers = 3;
    const TAG_SYMBOL_TYPE marker = machineHas(OutcomeTrait::WildMarkers) ? SYMBOL_WILD : SYMBOL_SCORE_9;
    if (!clearTheWay(marker,
                     machineHas(OutcomeTrait::NoStrayMarkers) ? symbolDraw::payBelowTop : symbolDraw::anyPay))
        return;
    m_markers = placement::plant(marker, m_shared.takeBigWin() ? kBigWinMarkers
                                                               : m_ctrl.getSpecialChangeBigWildNum());
    m_shared.changedSymbol |= !m_markers.empty();
}

void BigWildMarkers::randomFreeSpinBigWildChangeWild() {
    constexpr int kFewestBigWinWilds = 4;
    constexpr int kMostBigWinWilds = 6;
    const bool topMarks = machineHas(OutcomeTrait::TopSymbolMarkers);
    const TAG_SYMBOL_TYPE marker = topMarks ? SYMBOL_SCORE_9 : SYMBOL_WILD;
    m_shared.cellsToTurnWild.clear();
    if (!clearTheWay(marker, topMarks ? symbolDraw::payBelowTop : symbolDraw::anyPay))
        return;
    std::vector<int> freeReels = grid::reelList();
    m_markers = placement::onWeightedReels(freeReels, m_ctrl.getSpecialChangeBigWildNum(),
                                           ProbabilityCtrl::randomSpecialShowCol);
    if (m_markers.empty())
        return;
    grid::putAll(m_markers, marker);
    m_shared.changedSymbol = true;

    const Cells open =
        lists::keepIf(grid::notHolding(grid::byRow(), {SYMBOL_BONUS}),
                      [&](const MatrixPos& cell) { return lists::contains(freeReels, cell.y); });
    const int count = m_shared.takeBigWin() ? Draw::between(kFewestBigWinWilds, kMostBigWinWilds)
                                            : m_ctrl.getSymbolChangeToWildNum();
    m_shared.cellsToTurnWild = Draw::sample(open, count);
}
