#pragma once

#include "outcome/OutcomeFeature.h"

#include <functional>

/// A first reel full of the trigger symbol starts two respins, in which that reel and every further trigger
/// symbol stay as wilds. Only the feature's own chance fills the reel: a full one that lands is broken up.
class RewardAutoSpin : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    /// Before the spin: the top symbol triggers, outside free spins only.
    void randomRewardAutoSpinCtrl();
    /// Before the spin: the wild triggers, in free spins too.
    void randomRewardAutoSpinCtrlRidUzur();
    /// At the stop, for the first and the second of those.
    void repeatVecSpecialWildToNextData();
    void specialWildToNextDataInRidUzur();
    void clearVecSpecialWildSymbolPos();
    void reset() { clearVecSpecialWildSymbolPos(); }

    const Cells& stickyCells() const { return m_vecSpecialWildSymbolPos; }
    bool teases() const { return m_teases; }
    void setTeases(bool teases) { m_teases = teases; }

private:
    /// Prepares a respin. False when no series is running.
    bool continueSeries();
    void startOrBreak(TAG_SYMBOL_TYPE trigger, const std::function<bool()>& mayStart);

    Cells m_vecSpecialWildSymbolPos;
    bool m_teases = false;
    bool m_roundEndPostponed = false;
};
