/*
 * Serves two rewards that share the line calculation but keep separate state. For respins, the
 * wilds gathered so far are laid on each new grid, further ones are added, and all of them are
 * remembered for the next. For thrown wilds, each stop saves its grid, which is later restored,
 * given its wilds and calculated again.
 */
#include "outcome/features/BonusChoice.h"

#include "outcome/SymbolDraw.h"

void BonusChoice::randomChoiceRewardAutoSpinInfo() {
    if (spin::rewardSpinsLeft() == 0) {
        m_ctrl.setIsRewardAutoSpin(false);
        m_fixedWilds.clear();
    } else if (m_ctrl.getIsRewardAutoSpin()) {
        setWildInChoiceRewardAutoSpin();
        lines().repetCalcLineInfo();
    }
}

void BonusChoice::removeBonusScatterSymbol() {
    grid::redraw(grid::holding(grid::byReel(), {SYMBOL_BONUS, SYMBOL_SCATTER}), symbolDraw::machinePay);
    for (const int reel : grid::reelList()) {
        lines().changeReelActionInfo(reel, REEL_NORMAL);
    }
    lines().setReelLenght();
}

Cells BonusChoice::getAllowSetPosInRewardAutoSpin() {
    return grid::notHolding(grid::byReel(), {SYMBOL_WILD});
}

Cells BonusChoice::getAddWildPosInRewardAutoSpin() const {
    const Cells added = Draw::sample(getAllowSetPosInRewardAutoSpin(), m_ctrl.getRewardAutoSpinAddWildProb());
    grid::putAll(added, SYMBOL_WILD);
    return added;
}

void BonusChoice::setWildInChoiceRewardAutoSpin() {
    removeBonusScatterSymbol();
    // The kept wilds go down before the new ones are drawn, so that none of the new ones is spent
    // on a cell that is wild already.
    grid::putAll(m_fixedWilds, SYMBOL_WILD);
    Cells shown = getAddWildPosInRewardAutoSpin();

    // The added cells come first, and again among the fresh wilds: the screen reads them so.
    const Cells fresh = grid::except(grid::holding(grid::byReel(), {SYMBOL_WILD}), m_fixedWilds);
    lists::append(m_fixedWilds, fresh);
    lists::append(shown, fresh);
    spin::publish(featureKey::kChoiceSymbolPos, shown);
}

Cells BonusChoice::getAllowSetPos() {
    return grid::notHolding(grid::byReel(), {SYMBOL_WILD, SYMBOL_BONUS, SYMBOL_SCATTER});
}

void BonusChoice::randomChoiceAddWildTypeInfo() const {
    spin::publish(featureKey::kChangeWildPos,
                  Draw::sample(getAllowSetPos(), m_ctrl.getSymbolChangeToWildNum()));
}

void BonusChoice::copyNowSpinMatrixInfo() {
    m_vecLastMatrixInfo = grid::snapshot();
}

void BonusChoice::setFixWildEffect() {
    // Saved outside the respins too, because the thrown wilds start from this grid.
    copyNowSpinMatrixInfo();
    if (!m_ctrl.getIsRewardAutoSpin()) {
        return;
    }
    // While respins remain, the stop's wins are dropped; the last one keeps them. The effect is
    // queued after the clearing, which would otherwise remove it.
    if (spin::rewardSpinsLeft() != 0) {
        lines().clearAllEffectAndLineInfo();
    }
    queue(EFFECT_REWARD_AUTO_FIX_SMALL_WILD);
}

void BonusChoice::resetMatrixThenRepeatCalculate() {
    // The saved grid is given up here, so each stop serves one call. It must be back before the
    // cells are picked, as the choice depends on what they show.
    grid::restore(std::exchange(m_vecLastMatrixInfo, {}));
    randomChoiceAddWildTypeInfo();
    grid::putAll(spin::published(featureKey::kChangeWildPos), SYMBOL_WILD);
    addEffectAfterResetMatrix();
}

void BonusChoice::addEffectAfterResetMatrix() {
    // Both answers are read before the clearing wipes the effects they come from, and are queued
    // again after the new calculation.
    const bool roundEnds = lines().checkFreeSpinOverCurrEffect() && !lines().checkFreeSpinCurrEffect();
    const bool levelUp = lines().checkLevelUpCurrEffect();
    lines().clearAllCurrEffectAndLineInfo();
    lines().repetCalcLineInfo();
    if (roundEnds) {
        queue(EFFECT_FREE_SPIN_OVER);
    }
    if (levelUp) {
        queue(EFFECT_LEVELUP);
    }
}

void BonusChoice::clearFixWildPosVec() {
    m_fixedWilds.clear();
    spin::publish(featureKey::kChoiceSymbolPos, {});
}
