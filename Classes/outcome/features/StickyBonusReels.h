#pragma once

#include "outcome/OutcomeFeature.h"

/// Free spins get extra bonus symbols, and a reel that one has turned wild stays so until it is part of a
/// win.
class StickyBonusReels : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    void freeSpinBonusChangeBigWild();
    /// At the stop: lets go of the reels that won.
    void setbonusReelNotInLine();

    const std::vector<int>& heldReels() const { return m_heldReels; }
    bool holds(int reel) const { return lists::contains(m_heldReels, reel); }
    /// Those that were held before this spin and still are.
    const std::vector<int>& bigWildReels() const { return m_bigWildReels; }
    void setBigWildCol(std::vector<int> reels) { m_bigWildReels = std::move(reels); }
    void reset();

private:
    static void writeBigWin();

    std::vector<int> m_heldReels;
    std::vector<int> m_bigWildReels;
};
