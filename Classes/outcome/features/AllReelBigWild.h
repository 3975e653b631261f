#pragma once

#include "outcome/OutcomeFeature.h"

/// Free spins whose strips hold nothing but single wilds and three-tall blocks of the two best symbols. On
/// some spins of a round the first three reels are crossed, so that their blocks cannot match.
class AllReelBigWild : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    using Strip = std::vector<FreeSpinBigWildIndex>;

    /// Takes the place of the ordinary draw: builds the strips, and reads the result off them.
    void randomFreeSpinBigWildAllReelSymbolData();
    /// Back to ordinary strips.
    void reset();

    bool hasStrips() const { return m_hasStrips; }
    const Strip& strip(int reel) const { return m_strips[std::clamp(reel, 0, kMaxReels - 1)]; }
    void carry(Strip parts, int reel);

private:
    bool isCrossedSpin();
    void buildStrip(int reel, std::optional<int> onlyKind);
    void writeWindow(int reel) const;

    bool m_hasStrips = false;
    std::array<Strip, kMaxReels> m_strips;
    std::array<Strip, kMaxReels> m_carried;
    std::vector<int> m_VecCrossCtrlNum; ///< The free-spin counts at which the reels are crossed.
};
