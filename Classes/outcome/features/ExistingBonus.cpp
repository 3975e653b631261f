/*
 * Uses the bonus symbols on the grid to choose the cells or reels that turn wild, in two separate
 * variants. `randomExistBonusChange` lists single cells in the base game and one cell per wild
 * reel in free spins, where it may place the bonus itself. `randomExistBonusFixSymbolCtrl` writes
 * marker symbols into the grid instead. Both pass their bonuses on through the shared state, and
 * an owed big win raises either one to three reels.
 */
#include "outcome/features/ExistingBonus.h"

#include "outcome/Placement.h"
#include "outcome/SymbolDraw.h"

namespace {

constexpr int kBigWinReels = 3;
constexpr int kMiddleRow = 1;

} // namespace

void ExistingBonus::randomExistBonusChange() {
    m_shared.specialCells.clear();
    m_shared.cellsToTurnWild.clear();
    m_bigWildCells.clear();
    if (awardsFreeSpins()) {
        placement::removeAll(SYMBOL_BONUS);
    } else if (spin::inFreeSpins()) {
        drawFreeSpin();
    } else {
        m_shared.specialCells = grid::holding(grid::byRow(), {SYMBOL_BONUS});
        // Without a bonus both lists stay empty, and no number is drawn.
        if (!m_shared.specialCells.empty()) {
            m_shared.cellsToTurnWild =
                Draw::sample(grid::notHolding(grid::byRow(), {SYMBOL_BONUS, SYMBOL_WILD}),
                             m_ctrl.getSymbolChangeToWildNum());
        }
    }
}

void ExistingBonus::drawFreeSpin() {
    Cells& bonuses = m_shared.specialCells;
    bonuses = grid::holding(grid::byReel(), {SYMBOL_BONUS});
    std::vector<int> freeReels =
        lists::keepIf(grid::reelList(), [](int reel) { return !grid::reelShows(reel, SYMBOL_BONUS); });
    const int drawn = m_ctrl.getFSChangeBigWildNum();
    const int spinsLeft = lines().getFreeSpinCount();
    if (m_shared.bigWinOwed && m_bigWinCount == kNotScheduled && spinsLeft > 0) {
        // The win is tied to the count of spins left: with 8 left and 5 drawn, it comes when the
        // count reads 5. Until then the schedule also makes sure that each free spin drawn here
        // has a bonus.
        m_bigWinCount = Draw::between(1, spinsLeft);
    }

    // Never a second bonus: one is placed only where none has landed.
    if (bonuses.empty() && !freeReels.empty() && (m_bigWinCount != kNotScheduled || drawn > 0)) {
        const int row = Draw::below(grid::rows());
        // Taking the reel out of the list keeps the bonus's own reel from being picked as a wild
        // one below.
        const MatrixPos bonus{row, Draw::take(freeReels)};
        bonuses.push_back(bonus);
        grid::put(bonus, SYMBOL_BONUS);
    }
    if (bonuses.empty()) {
        return;
    }

    if (m_shared.bigWinOwed && spinsLeft == m_bigWinCount) {
        return drawBigWin(freeReels);
    }
    const int reels = std::min(m_ctrl.getExistBonusChangeBigWildNum(), lists::count(freeReels));
    for (int picked = 0; picked < reels; ++picked) {
        const std::optional<int> reel =
            placement::drawAllowedReel(freeReels, ProbabilityCtrl::getFSApearChangeWildPos);
        // No reel comes back when the weights allow none of those left, so fewer may turn wild
        // than were drawn.
        if (!reel) {
            break;
        }
        lists::removeFirst(freeReels, *reel);
        m_bigWildCells.push_back({kMiddleRow, *reel});
    }
}

/// Three wild reels, and top symbols on the leading reel that they leave.
void ExistingBonus::drawBigWin(std::vector<int> freeReels) {
    m_bigWinCount = kNotScheduled;
    m_shared.bigWinOwed = false;
    m_bigWildCells = placement::onLeadingReels(freeReels, kBigWinReels);
    // With wild cells on reels 0, 2 and 3, the search passes reel 2 and redraws reel 1, sparing
    // its bonus. With 0, 1 and 2 wild, nothing is redrawn.
    for (int reel = kBigWinReels - 1; reel >= 0; --reel) {
        if (std::ranges::count(m_bigWildCells, reel, &MatrixPos::y) == 0) {
            grid::redraw(grid::notHolding(grid::ofReel(reel), {SYMBOL_BONUS}), symbolDraw::highPay);
            return;
        }
    }
}

void ExistingBonus::randomExistBonusFixSymbolCtrl() {
    const bool addsBonus = outcomeRow().addsFreeSpinBonus;
    const TAG_SYMBOL_TYPE marker = addsBonus ? SYMBOL_WILD : SYMBOL_SCORE_9;
    m_markers.clear();
    m_shared.wildCells.clear();
    Cells& bonuses = m_shared.bonusCells;
    bonuses = grid::holding(grid::byRow(), {SYMBOL_BONUS});
    if (bonuses.empty() && addsBonus && spin::inFreeSpins() && !awardsFreeSpins() &&
        m_ctrl.getFSAddProb() > 0) {
        const int row = Draw::below(grid::rows());
        bonuses = {{row, Draw::below(grid::reels())}};
        grid::putAll(bonuses, SYMBOL_BONUS);
    }
    m_shared.haveBonus = !bonuses.empty();
    // Markers that landed by themselves are cleared only when a bonus shows, so that those left
    // are the ones placed below. Without a bonus they stay as ordinary symbols.
    m_shared.changedSymbol =
        m_shared.haveBonus && grid::redraw(grid::holding(grid::byRow(), {marker}), symbolDraw::payBelowTop);
    if (!m_shared.haveBonus || awardsFreeSpins()) {
        return;
    }

    int count = m_ctrl.getExistBonusChangeBigWild();
    // Read ahead of the condition, so that the flag is used up even when an owed big win already
    // decides it.
    const bool boosted = std::exchange(m_shared.experienceSpin, false);
    if (m_shared.takeBigWin() || boosted) {
        count = kBigWinReels;
    }
    // A reel among those left and a row, drawn again together while the cell holds a bonus.
    std::vector<int> reels = grid::reelList();
    const auto holdsBonus = [](const MatrixPos& cell) { return grid::at(cell) == SYMBOL_BONUS; };
    while (lists::count(m_markers) < count && !reels.empty()) {
        const auto draw = [&] {
            const int index = Draw::below(lists::count(reels));
            return std::pair(index, MatrixPos{Draw::below(grid::rows()), reels[index]});
        };
        // Stops when the reels left hold nothing but bonuses, where no draw could fit.
        if (std::ranges::none_of(grid::byReel(), [&](const MatrixPos& cell) {
                return lists::contains(reels, cell.y) && !holdsBonus(cell);
            })) {
            break;
        }
        const auto [index, cell] = Draw::until(
            draw, [&](const std::pair<int, MatrixPos>& drawn) { return !holdsBonus(drawn.second); });
        // The repeated draw may still end on a bonus, which must not be overwritten.
        if (holdsBonus(cell)) {
            break;
        }
        // One marker per reel: a reel that has its marker leaves the draw.
        reels.erase(reels.begin() + index);
        m_markers.push_back(cell);
    }
    grid::putAll(m_markers, marker);
    m_shared.changedSymbol |= !m_markers.empty();
}

void ExistingBonus::reset() {
    m_bigWildCells.clear();
    m_markers.clear();
}
