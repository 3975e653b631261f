#pragma once

#include "outcome/OutcomeFeature.h"

/// The bonus gives every reel one wild with a multiplier of its own.
class MovingWildBonus : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    static constexpr char kProgressKey[] = "curr_progress_val";

    void randomMoveChangeTowildCtrl();
    /// The variant in which every tenth top symbol fills a meter that starts the feature.
    void adjustCurrHasSpecialSymbol();

    /// One for each reel; none on a spin without the bonus.
    const std::vector<MoveLineInfo>& records() const { return m_vecMoveLineInfo; }
    const std::vector<MoveLineInfo>& specialSymbols() const { return m_vecSpecialSymbolInfo; }
    const Cells& winningBonuses() const { return m_vecValidBonusSymbol; }
    void reset() { m_vecMoveLineInfo.clear(); }

private:
    std::vector<MoveLineInfo> m_vecMoveLineInfo;
    std::vector<MoveLineInfo> m_vecSpecialSymbolInfo;
    Cells m_vecValidBonusSymbol;
    int m_iCurrProVal = 0;
};
