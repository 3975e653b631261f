#pragma once

#include "outcome/OutcomeFeature.h"

/// In free spins only the feature's own wilds show, and each grows over its reel at the stop.
class SeededWilds : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    /// Places them, and publishes their cells.
    void randomFSWildSetPos();
    void reset() { m_bigWinCounts.clear(); }

private:
    /// The free-spin counts from which an owed big win's two spins are due, the first one last.
    std::vector<int> m_bigWinCounts;
};
