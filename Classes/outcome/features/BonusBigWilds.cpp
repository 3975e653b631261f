/*
 * Thins the bonus symbols to one a reel and records the cells that remain, in one list for
 * ordinary spins and another for free spins. Both lists are emptied first, so a spin that awards
 * free spins leaves them empty and its grid without bonuses.
 */
#include "outcome/features/BonusBigWilds.h"

#include "outcome/Placement.h"
#include "outcome/SymbolDraw.h"

namespace {

constexpr int kBigWinReels = 3;
constexpr int kMostFreeSpinReels = 2;

/// Keeps the first bonus of each reel, up to `most`, and takes those reels out of `freeReels`. The others
/// become pay symbols.
Cells keepOneToAReel(const Cells& order, std::vector<int>& freeReels, int most) {
    Cells kept;
    for (const MatrixPos& bonus : grid::holding(order, {SYMBOL_BONUS})) {
        // The count is tested first, so a bonus beyond the limit leaves its reel free. With a
        // limit of 2 and bonuses on reels 0, 0, 2 and 4, the first on reel 0 and the one on reel 2
        // stay, and reel 4 remains free.
        if (lists::count(kept) < most && lists::removeFirst(freeReels, bonus.y)) {
            kept.push_back(bonus);
        } else {
            grid::put(bonus, symbolDraw::anyPay());
        }
    }
    return kept;
}

} // namespace

void BonusBigWilds::randomBonusChangeBigWild() {
    reset();
    m_shared.placedMultiWilds.clear();
    if (awardsFreeSpins()) {
        placement::removeAll(SYMBOL_BONUS);
        return;
    }
    if (spin::inFreeSpins()) {
        return drawFreeSpin();
    }

    if (m_shared.takeBigWin()) {
        placement::removeAll(SYMBOL_BONUS);
        std::vector<int> reels = grid::reelList();
        grid::putAll(placement::onLeadingReels(reels, kBigWinReels), SYMBOL_BONUS);
    }
    std::vector<int> freeReels = grid::reelList();
    m_plainCells = keepOneToAReel(grid::byRow(), freeReels, kMaxReels);
}

void BonusBigWilds::drawFreeSpin() {
    std::vector<int> freeReels = grid::reelList();
    Cells& bonuses = m_multipliedCells;
    bonuses = keepOneToAReel(grid::byReel(), freeReels, kMostFreeSpinReels);
    const int added = std::min(m_ctrl.getFSChangeBigWildNum(), kMostFreeSpinReels - lists::count(bonuses));
    lists::append(bonuses, placement::onDistinctReels(freeReels, added));
    grid::putAll(bonuses, SYMBOL_BONUS);

    // The multiplier is the place from the left plus one, so it needs this order: bonuses on reels
    // 3 and 1 give reel 1 a 1 and reel 3 a 2.
    std::ranges::sort(bonuses, {}, &MatrixPos::y);
    for (int place = 0; place < lists::count(bonuses); ++place) {
        for (int row = 0; row < grid::rows(); ++row) {
            m_shared.placedMultiWilds.push_back({row, bonuses[place].y, place + 1});
        }
    }
}

void BonusBigWilds::reset() {
    m_plainCells.clear();
    m_multipliedCells.clear();
}
