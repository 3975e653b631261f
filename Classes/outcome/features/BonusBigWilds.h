#pragma once

#include "outcome/OutcomeFeature.h"

/// Every reel with a bonus symbol turns wild. Free spins have at most two such reels, and the second one
/// from the left doubles.
class BonusBigWilds : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    void randomBonusChangeBigWild();
    void reset();

    /// One bonus on each such reel: outside free spins, and in them, from the left.
    const Cells& plainCells() const { return m_plainCells; }
    const Cells& multipliedCells() const { return m_multipliedCells; }

private:
    void drawFreeSpin();

    Cells m_plainCells;
    Cells m_multipliedCells;
};
