#pragma once

#include "outcome/OutcomeFeature.h"

/// In free spins a big wild enters on the fifth reel and walks one reel to the left each spin, to stay on
/// the first.
class MovingBigWild : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    static constexpr int kEntryReel = 4;

    /// Before the spin: moves it, and clears its reel of scatters and wilds.
    void randomFreeSpinMoveBigWild();
    /// At the stop.
    void changeFreeSpinMoveBigWildData() const;
    void reset() { m_reel = kNoReel; }

    int reel() const { return m_reel; }

private:
    int m_reel = kNoReel;
};
