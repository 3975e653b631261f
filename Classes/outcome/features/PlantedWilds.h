#pragma once

#include "outcome/OutcomeFeature.h"

/// Single wilds, at most one to a reel, that grow over their reels at the stop.
class PlantedWilds : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    /// On any spin that triggers nothing.
    void randomChangeInVuzod();
    /// On free spins, before the evaluation.
    void randomFreeSpinCahngeToBigWildCtrl();
    /// The free-spin variant: top symbols mark the reels, and single cells elsewhere turn wild too.
    void randomChangeInDididAved();
    void reset() { m_planted.clear(); }

    const Cells& planted() const { return m_planted; }
    const Cells& markers() const { return m_markers; }
    const Cells& smallWilds() const { return m_smallWilds; }

private:
    Cells m_planted;
    Cells m_markers;
    Cells m_smallWilds;
};
