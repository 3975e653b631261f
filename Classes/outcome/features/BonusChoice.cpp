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
    for (const int reel : grid::reelList())
        lines().changeReelActionInfo(reel, REEL_NORMAL);
    lines().setReelLenght();
}

void BonusChoice::setWildInChoiceRewardAutoSpin() {
    removeBonusScatterSymbol();
    grid::putAll(m_fixedWilds, SYMBOL_WILD);
    Cells shown =
        Draw::sample(grid::notHolding(grid::byReel(), {SYMBOL_WILD}), m_ctrl.getRewardAutoSpinAddWildProb());
    grid::putAll(shown, SYMBOL_WILD);

    const Cells fresh = grid::except(grid::holding(grid::byReel(), {SYMBOL_WILD}), m_fixedWilds);
    lists::append(m_fixedWilds, fresh);
    lists::append(shown, fresh);
    spin::publish(featureKey::kChoiceSymbolPos, shown);
}

void BonusChoice::randomChoiceAddWildTypeInfo() const {
    const Cells open = grid::notHolding(grid::byReel(), {SYMBOL_WILD, SYMBOL_BONUS, SYMBOL_SCATTER});
    spin::publish(featureKey::kChangeWildPos, Draw::sample(open, m_ctrl.getSymbolChangeToWildNum()));
}

void BonusChoice::setFixWildEffect() {
    m_vecLastMatrixInfo = grid::snapshot();
    if (!m_ctrl.getIsRewardAutoSpin())
        return;
    if (spin::rewardSpinsLeft() != 0)
        lines().clearAllEffectAndLineInfo();
    queue(EFFECT_REWARD_AUTO_FIX_SMALL_WILD);
}

void BonusChoice::resetMatrixThenRepeatCalculate() {
    grid::restore(std::exchange(m_vecLastMatrixInfo, {}));
    randomChoiceAddWildTypeInfo();
    grid::putAll(spin::published(featureKey::kChangeWildPos), SYMBOL_WILD);
    addEffectAfterResetMatrix();
}

void BonusChoice::addEffectAfterResetMatrix() {
    const bool roundEnds = lines().checkFreeSpinOverCurrEffect() && !lines().checkFreeSpinCurrEffect();
    const bool levelUp = lines().checkLevelUpCurrEffect();
    lines().clearAllCurrEffectAndLineInfo();
    lines().repetCalcLineInfo();
    if (roundEnds)
        queue(EFFECT_FREE_SPIN_OVER);
    if (levelUp)
        queue(EFFECT_LEVELUP);
}

void BonusChoice::clearFixWildPosVec() {
    m_fixedWilds.clear();
    spin::publish(featureKey::kChoiceSymbolPos, {});
}
