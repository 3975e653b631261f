/*
 * Fills whole reels with wilds, either as many as the schedule deals for the spin or those on
 * which a bonus has landed. Both ways begin by clearing m_shared.changedReels and record their
 * reels there. Only the bonus way has the lines worked out again and queues its effect here; the
 * scheduled way just writes the grid.
 */
#include "outcome/features/WildReels.h"

#include "engine/core/Log.h"

namespace {

bool detectHaveBigSymbol(int reel) {
    return grid::reelShows(reel, SYMBOL_SCORE_9);
}

std::vector<int> removeInvalidReel() {
    // A reel that shows the big symbol is not a candidate, so filling a reel never covers one.
    return lists::keepIf(grid::reelList(), std::not_fn(detectHaveBigSymbol));
}

} // namespace

void WildReels::changeToWildProbCtrl() {
    m_shared.changedReels.clear();
    if (bonusOrFreeSpinsQueued()) {
        engine::log::debug("Have bonus or scatter effect can't changeToWildProbCtrl!!!");
        return;
    }
    // A finished schedule is dealt again before the step, so this spin already belongs to the new
    // cycle.
    if (m_schedule.isOver()) {
        randomChangeToWildCtrlIdx();
    }
    m_schedule.stepDealt([this](int count) { ctrlChangeWild(count); });
}

void WildReels::randomChangeToWildCtrlIdx() {
    m_schedule.startCycle();
    engine::log::debug("change to wild: one reel {}, two reels {}, three reels {}",
                       fmt::join(m_schedule.spinsWith(1), ","), fmt::join(m_schedule.spinsWith(2), ","),
                       fmt::join(m_schedule.spinsWith(3), ","));
}

bool WildReels::ctrlChangeWild(int count) {
    const std::vector<int> candidates = removeInvalidReel();
    const bool fits = lists::count(candidates) >= count;
    if (!fits) {
        constexpr const char* kShortOf[] = {
            "ctrlOneChangeWild reel not Enough", "ctrlTwoChangeWild reel not Enough",
            "ctrlThreeChangeWild reel not Enough", "ctrlFourChangeWild reel not Enough"};
        // The clamp keeps the index within the four messages: a count of 5 uses the last one.
        engine::log::debug("{}", kShortOf[std::clamp(count, 1, 4) - 1]);
    }
    // If too few reels fit, a sample of 0 empties the list, so it does not name reels from an
    // earlier change.
    m_shared.changedReels = Draw::sample(candidates, fits ? count : 0);
    for (const int reel : m_shared.changedReels) {
        grid::fillReel(reel, SYMBOL_WILD);
    }
    return fits;
}

void WildReels::changeToBigWildProbCtrl() {
    m_shared.changedReels.clear();
    m_bonusCells.clear();
    for (const MatrixPos& bonus : grid::holding(grid::byReel(), {SYMBOL_BONUS})) {
        // A second bonus on the same reel is skipped, which keeps both lists at one entry for each
        // reel and in the same order.
        if (!lists::contains(m_shared.changedReels, bonus.y)) {
            m_shared.changedReels.push_back(bonus.y);
            m_bonusCells.push_back(bonus);
        }
    }
    if (m_bonusCells.empty()) {
        return;
    }

    // What the covered symbols had triggered still counts.
    grid::fillReelsOf(m_bonusCells, SYMBOL_WILD);
    // Read before the lines are worked out again and put back afterwards, so that the wilds over
    // the grid do not alter the number of free spins won.
    const int award = lines().getNextFreeTimes();
    if (outcomeRow().noBonusGameAfterWildReels) {
        lines().repetCalcKeeping({EFFECT_FREE_SPIN});
    } else {
        lines().repetCalcKeeping({EFFECT_BONUS, EFFECT_FREE_SPIN});
    }
    lines().setNextFreeTimes(award);
    queue(EFFECT_CHANGE_TO_BIG_WILD);
}
