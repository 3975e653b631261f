/*
 * Clears the landed wilds in free spins and places new ones, either at random or to shape a big
 * win that is owed. The big win is spread over two spins, whose free-spin counts wait in
 * m_bigWinCounts.
 */
#include "outcome/features/SeededWilds.h"

#include "outcome/Placement.h"
#include "outcome/WinPatterns.h"
#include "util/BaseUtil.h"

void SeededWilds::randomFSWildSetPos() {
    constexpr int kBigWinReels = 3;
    if (!spin::inFreeSpins()) {
        return;
    }
    ProbabilityCtrl::replaceWildSymbol();
    if (bonusOrFreeSpinsQueued()) {
        // The empty list replaces the cells published for an earlier spin. An owed big win is not
        // taken here and stays due.
        return spin::publish(featureKey::kChangeWildPos, {});
    }

    if (m_shared.takeBigWin()) {
        std::array counts{2, 3, 4, 5};
        m_bigWinCounts = BaseUtil::OutOfOrderToVec(counts);
        m_bigWinCounts.resize(2);
        // Ascending order puts the higher count at the back: from 5 and 2 comes {2, 5}, so one win
        // is due at a count of 5 or less and the other at 2 or less.
        std::ranges::sort(m_bigWinCounts);
    }
    Cells wilds;
    const int count = m_ctrl.getSpecialChangeBigWildNum();
    if (!m_bigWinCounts.empty() && lines().getFreeSpinCount() <= m_bigWinCounts.back()) {
        m_bigWinCounts.pop_back();
        wilds = {placement::anyCellOf(Draw::below(kBigWinReels))};
        winPatterns::ctrlBigMegaWinForNewYear(wilds.front().y, wilds);
        m_shared.changedSymbol = true;
    } else {
        std::vector<int> freeReels = grid::reelList();
        wilds = placement::onWeightedReels(freeReels, count, ProbabilityCtrl::randomSpecialShowCol);
        grid::putAll(wilds, SYMBOL_WILD);
    }
    if (lines().getFreeSpinCount() == 1) {
        reset();
    }

    spin::publish(featureKey::kChangeWildPos, wilds);
    lines().repeatScatterAndBonusAction();
    lines().setReelLenght();
}
