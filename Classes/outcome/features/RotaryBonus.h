#pragma once

#include "outcome/OutcomeFeature.h"

/// Scatters start three wheels instead of free spins. The first picks free spins or coins, the second an
/// amount, and the third adds to it or multiplies it.
class RotaryBonus : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    void randomRotaryBonusCtrl();
    void reset();

    bool isStarted() const { return m_started; }
    const StcRotaryInfo& wheels() const { return m_wheels; }
    /// The lowest scatter of each reel that has one.
    const Cells& scatterCells() const { return m_scatterCells; }

private:
    void initRotaryData();

    bool m_started = false;
    StcRotaryInfo m_wheels;
    Cells m_scatterCells;
};
