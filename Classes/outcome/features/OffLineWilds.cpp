/*
 * Carries wilds that won nothing into the next spin. At the stop changeWildNotLineWildPos pairs
 * each with a target cell, and addChangeWildEffect, which must follow it, publishes the pairs.
 * changeWillWildPos later writes the targets from a copy, because reset clears the pairs but
 * leaves the copy.
 */
#include "outcome/features/OffLineWilds.h"

#include "outcome/Placement.h"
#include "outcome/features/MovingBigWild.h"
#include "state/DataCenter.h"

namespace {

/// Two whole reels from the left, and more while the wilds need them. Not the big wild's reel or its next.
Cells targetCells(int bigWildReel, std::size_t wilds) {
    const int firstReel = DataCenter::SharedDataCenter()->freeSpin.repeatStarted ? 1 : 0;
    Cells targets;
    int reelsUsed = 0;
    // With 3 rows, no scatters and the big wild on reel 3, reels 0 and 1 give 6 cells. A seventh
    // wild passes over reels 2 and 3 and brings in reel 4.
    for (int reel = firstReel; reel < grid::reels() && (reelsUsed < 2 || targets.size() < wilds); ++reel) {
        const Cells open = grid::notHolding(grid::ofReel(reel), {SYMBOL_SCATTER});
        if (reel == bigWildReel || reel == bigWildReel - 1 || open.empty()) {
            continue;
        }
        lists::append(targets, open);
        ++reelsUsed;
    }
    return targets;
}

} // namespace

void OffLineWilds::changeWillWildPos() const {
    grid::putAll(m_vecWillChangeWildPosCopy, SYMBOL_WILD);
    // Fresh wilds keep off the reel to the left of the big wild's, the next on its walk.
    const Cells open = grid::offReel(grid::notHolding(grid::byRow(), {SYMBOL_SCATTER}),
                                     m_ctrl.getFreeSpinChangeColNum() - 1);
    placement::scatterOver(open, SYMBOL_WILD,
                           spin::inFreeSpins() ? m_ctrl.getSymbolFSChangeToWildNum()
                                               : m_ctrl.getSymbolChangeToWildNum());
}

void OffLineWilds::changeWildNotLineWildPos() {
    reset();
    int bigWildReel = m_ctrl.getFreeSpinChangeColNum();
    if (bigWildReel == kNoReel && lines().checkFreeSpinEffect()) {
        // One past the entry reel, as if the big wild were about to step onto it: targetCells then
        // leaves out reel 4 as the next reel.
        bigWildReel = MovingBigWild::kEntryReel + 1;
    }

    Cells losers = grid::holding(grid::offReel(grid::byReel(), bigWildReel), {SYMBOL_WILD});
    std::erase_if(losers, [](const MatrixPos& wild) { return lines().isWinningCell(wild); });
    Cells open = targetCells(bigWildReel, losers.size());
    for (const MatrixPos& wild : losers) {
        // Drawn among all the targets left, again while it is the wild's own cell.
        const std::optional<MatrixPos> target =
            placement::takeFitting(open, [&](const MatrixPos& cell) { return cell != wild; });
        // Both lists grow together, so their indices stay matched; a wild that finds no target
        // enters neither.
        if (target) {
            m_vecNotLineWildPos.push_back(wild);
            m_vecWillChangeWildPos.push_back(*target);
        }
    }
    m_vecWillChangeWildPosCopy = m_vecWillChangeWildPos;
}

void OffLineWilds::addChangeWildEffect() const {
    queue(EFFECT_CLEAR_MOVE_SMALL_WILD);
    if (m_vecNotLineWildPos.empty()) {
        return DataCenter::SharedDataCenter()->clearEffectVecPosMap();
    }
    spin::publish(featureKey::kWildPos, m_vecNotLineWildPos);
    spin::publish(featureKey::kWillWildPos, m_vecWillChangeWildPos);
}

void OffLineWilds::reset() {
    m_vecNotLineWildPos.clear();
    m_vecWillChangeWildPos.clear();
}
