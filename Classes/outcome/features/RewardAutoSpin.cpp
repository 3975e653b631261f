/*
 * Runs a short series of respins around a list of sticky cells. Before the spin, each of the two
 * control methods first tries to continue a running series and otherwise lets startOrBreak start
 * one or break up a full first reel. At the stop, the matching method writes the sticky cells,
 * adds new ones and has the lines worked out again; an empty list means there is nothing to do.
 * The controller's flag and the number of respins left decide when the list is cleared.
 */
#include "outcome/features/RewardAutoSpin.h"

#include "outcome/Placement.h"
#include "outcome/SymbolDraw.h"
#include "state/DataCenter.h"

namespace {

constexpr int kRespins = 2;

} // namespace

// With no respins left, the clearing also lowers the controller's flag, so the check after it
// reports that no series is running.
bool RewardAutoSpin::continueSeries() {
    if (spin::rewardSpinsLeft() == 0) {
        clearVecSpecialWildSymbolPos();
    }
    if (!m_ctrl.getIsRewardAutoSpin()) {
        return false;
    }
    grid::redraw(grid::holding(grid::byReel(), {SYMBOL_SCATTER}), symbolDraw::machinePay);
    for (const int reel : grid::reelList()) {
        lines().changeReelActionInfo(reel, REEL_NORMAL);
    }
    lines().setReelLenght();
    // Written last, so that a sticky cell in which a scatter had landed ends as a wild and not as
    // the symbol just drawn for it.
    grid::putAll(m_vecSpecialWildSymbolPos, SYMBOL_WILD);
    return true;
}

void RewardAutoSpin::startOrBreak(TAG_SYMBOL_TYPE trigger, const std::function<bool()>& mayStart) {
    // Only the feature's own chance fills the first reel: a full one that landed is broken up first.
    const Cells firstReel = grid::ofReel(0);
    const bool broken = grid::notHolding(firstReel, {trigger}).empty();
    if (broken) {
        const MatrixPos cell = placement::anyCellOf(0);
        // Draws a type from 0 to the type count minus 5: with 13 types, from 0 to 8.
        grid::put(cell, Draw::below(spin::symbolTypeCount() - 4));
    }
    if (mayStart()) {
        m_ctrl.setIsRewardAutoSpin(true);
        DataCenter::SharedDataCenter()->respin.rewardSpinNum = kRespins;
        // The reel shows the trigger symbol itself while it spins. Its cells go into the sticky
        // list, from which the stop method rewrites them.
        grid::putAll(firstReel, trigger);
        lists::append(m_vecSpecialWildSymbolPos, firstReel);
    } else if (broken) {
        // The stop rewrites nothing without a series, so the broken reel is paid as it is shown.
        lines().repetCalcKeepingRoundEffects();
    }
}

void RewardAutoSpin::randomRewardAutoSpinCtrl() {
    if (continueSeries()) {
        return;
    }
    startOrBreak(SYMBOL_SCORE_9, [this] {
        return !spin::isFreeSpin() && lines().getFreeSpinCount() == 0 && !lines().checkFreeSpinEffect() &&
               m_ctrl.getIsCanReward();
    });
    m_teases = m_ctrl.getInVaildReward();
}

void RewardAutoSpin::randomRewardAutoSpinCtrlRidUzur() {
    if (continueSeries()) {
        return;
    }
    // A running round of free spins does not prevent a start here, but an award on this spin does.
    startOrBreak(SYMBOL_WILD, [this] { return m_ctrl.getIsCanReward() && !awardsFreeSpins(); });
    m_teases = !lines().checkFreeSpinOverEffect() && m_ctrl.getInVaildReward();
}

void RewardAutoSpin::repeatVecSpecialWildToNextData() {
    Cells& sticky = m_vecSpecialWildSymbolPos;
    if (sticky.empty()) {
        return;
    }
    const bool keepsTypes = outcomeRow().stickyCellsKeepType;
    const auto writeSticky = [&] {
        for (const MatrixPos& cell : sticky) {
            grid::put(cell, keepsTypes ? cell.stateA : SYMBOL_WILD);
        }
    };

    // Comes before the scan: where types are not kept, the old cells are wild by then and are not
    // added a second time.
    writeSticky();
    for (const MatrixPos& cell : grid::visible()) {
        const TAG_SYMBOL_TYPE type = grid::at(cell);
        if (type == SYMBOL_SCORE_9 || (keepsTypes && type == SYMBOL_WILD)) {
            // The type found is stored with the cell, for machines whose sticky cells keep their
            // type.
            sticky.push_back({cell.x, cell.y, type});
        }
    }
    writeSticky();
    lines().repetCalcKeeping({EFFECT_LEVELUP});
    queue(EFFECT_REWARD_AUTOSPIN);
}

void RewardAutoSpin::specialWildToNextDataInRidUzur() {
    if (m_vecSpecialWildSymbolPos.empty()) {
        return;
    }
    grid::putAll(m_vecSpecialWildSymbolPos, SYMBOL_WILD);
    // New wilds are added only while a respin is left to show them in.
    if (spin::rewardSpinsLeft() != 0) {
        lists::append(m_vecSpecialWildSymbolPos, grid::holding(grid::byReel(), {SYMBOL_WILD}));
    }

    // Free spins that run out during the series end with its last respin.
    m_roundEndPostponed |=
        spin::isFreeSpin() && lines().checkFreeSpinOverEffect() && !lines().checkFreeSpinEffect();
    // The new calculation is told to keep only the level-up effect, so the test for the end of the
    // free spins has to come before it. The flag remembers the answer until the last respin.
    lines().repetCalcKeeping({EFFECT_LEVELUP});
    queue(EFFECT_REWARD_AUTOSPIN);
    if (m_roundEndPostponed && spin::rewardSpinsLeft() == 0) {
        queue(EFFECT_FREE_SPIN_OVER);
        // Only the flag is lowered. The sticky cells stay readable until the series is cleared.
        m_ctrl.setIsRewardAutoSpin(false);
    }
}

void RewardAutoSpin::clearVecSpecialWildSymbolPos() {
    m_vecSpecialWildSymbolPos.clear();
    m_ctrl.setIsRewardAutoSpin(false);
    m_teases = false;
    m_roundEndPostponed = false;
}
