#include "outcome/features/MovingRows.h"

#include "outcome/Placement.h"

#include <numeric>

namespace {

constexpr int kBigWinWilds = 8;
constexpr int kFewestBigWinWilds = 2;

/// A row's share of a big win's wilds, drawn below the budget again until it is 2 to one short of the reels.
/// The last row takes what is left, after a draw that does not count, and so does a row for which no share
/// fits the budget.
int takeShare(int& budget, bool lastRow) {
    if (budget == 0) {
        return 0;
    }
    const auto fits = [](int share) { return share >= kFewestBigWinWilds && share <= grid::reels() - 1; };
    const auto draw = [&] { return Draw::below(budget + 1); };
    int share = budget;
    if (!lastRow && std::min(budget, grid::reels() - 1) >= kFewestBigWinWilds) {
        share = Draw::until(draw, fits);
        if (!fits(share)) {
            share = Draw::between(kFewestBigWinWilds, std::min(budget, grid::reels() - 1));
        }
    } else {
        draw();
    }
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

    const bool awards = awardsFreeSpins();
    const bool bigWin = m_shared.takeBigWin();
    int budget = kBigWinWilds;
    std::vector<int> freeRows(static_cast<std::size_t>(grid::rows()));
    std::iota(freeRows.begin(), freeRows.end(), 0);
    const int moving = std::min(lists::count(m_shared.bonusCells), grid::rows());
    // Row after row: the row, its count of wilds, then their reels.
    for (int index = 0; index < moving; ++index) {
        const int row = Draw::take(freeRows);
        m_rows.push_back(row);
        int count = m_ctrl.getMoveRowChangeToWild();
        if (bigWin) {
            count = takeShare(budget, index == moving - 1);
        }
        const auto spared = [&](int reel) { return awards && grid::at({row, reel}) == SYMBOL_SCATTER; };
        std::vector<int> freeReels = grid::reelList();
        if (awards) {
            count = std::min(count, lists::count(lists::keepIf(freeReels, std::not_fn(spared))));
        }
        for (int placed = 0; placed < count; ++placed) {
            const std::optional<int> reel = placement::takeFitting(freeReels, std::not_fn(spared));
            if (!reel) {
                break;
            }
            m_wildCells.push_back({row, *reel});
        }
    }
}

void MovingRows::reset() {
    m_rows.clear();
    m_wildCells.clear();
}
