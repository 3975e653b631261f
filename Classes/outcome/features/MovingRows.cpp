#include "outcome/features/MovingRows.h"

namespace {

constexpr int kBigWinWilds = 8;
constexpr int kFewestBigWinWilds = 2;

/// A row's share of a big win's wilds. The last row takes what is left.
int takeShare(int& budget, bool lastRow) {
    const int share =
        lastRow ? budget
                : std::min(budget, Draw::between(kFewestBigWinWilds, std::min(budget, grid::reels() - 1)));
    budget -= share;
    return share;
}

} // namespace

void MovingRows::randomMoveRowChangeToWildSymbolCtrl() {
    reset();
    m_shared.bonusCells = grid::holding(grid::byRow(), {SYMBOL_BONUS});
    if (m_shared.bonusCells.empty()) {
        return;
    }

    m_rows = Draw::distinct(lists::count(m_shared.bonusCells), grid::rows());
    const bool bigWin = m_shared.takeBigWin();
    int budget = kBigWinWilds;
    const Cells open = awardsFreeSpins() ? grid::notHolding(grid::byRow(), {SYMBOL_SCATTER}) : grid::byRow();
    for (const int row : m_rows) {
        const int count = bigWin ? takeShare(budget, row == m_rows.back()) : m_ctrl.getMoveRowChangeToWild();
        lists::append(
            m_wildCells,
            Draw::sample(lists::keepIf(open, [=](const MatrixPos& cell) { return cell.x == row; }), count));
    }
}

void MovingRows::reset() {
    m_rows.clear();
    m_wildCells.clear();
}
