#pragma once

#include "outcome/OutcomeFeature.h"

/// The bonus lets the player choose: wilds thrown onto the stopped grid, or respins that gather sticky
/// wilds and pay only at the end.
class BonusChoice : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    /// Before the spin, for the respins.
    void randomChoiceRewardAutoSpinInfo();
    /// Picks the cells for the thrown wilds, and publishes them.
    void randomChoiceAddWildTypeInfo() const;
    /// At the stop.
    void setFixWildEffect();
    /// Throws the wilds onto the grid of the last stop, and makes its presentation start over.
    void resetMatrixThenRepeatCalculate();
    void clearFixWildPosVec();
    void reset() { m_fixedWilds.clear(); }

    const Cells& fixedWilds() const { return m_fixedWilds; }

private:
    void setWildInChoiceRewardAutoSpin();
    /// Every cell that is not wild, reel by reel.
    static Cells getAllowSetPosInRewardAutoSpin();
    /// Throws the respin's new wilds onto the grid.
    Cells getAddWildPosInRewardAutoSpin() const;
    /// Every cell that is neither wild, bonus nor scatter, reel by reel.
    static Cells getAllowSetPos();
    /// Keeps the stopped grid for the thrown wilds.
    void copyNowSpinMatrixInfo();
    static void removeBonusScatterSymbol();
    static void addEffectAfterResetMatrix();

    Cells m_fixedWilds;
    std::vector<ValidSymbolTag> m_vecLastMatrixInfo;
};
