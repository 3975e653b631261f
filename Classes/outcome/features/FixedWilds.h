#pragma once

#include "outcome/OutcomeFeature.h"

/// Every free spin may add wilds, and each stays in its cell for the rest of the round.
class FixedWilds : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    void initFreeSpinWildCtrl();
    /// Writes the round's wilds into the new grid.
    void replaceCurrReelToWild() const;
    /// Adds this spin's.
    void freespinWildProbCtrl();
    void clearReelIdxVec();
    void reset() { clearReelIdxVec(); }

    /// In the order in which they came.
    const std::vector<structFreeSpinFixWild>& wilds() const { return m_wilds; }

private:
    std::vector<structFreeSpinFixWild> m_wilds;
    Cells m_openCells;
    int m_bigWinCountdown = 0; ///< Where in the round an owed big win comes.
};
