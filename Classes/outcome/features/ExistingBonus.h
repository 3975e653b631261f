#pragma once

#include "outcome/OutcomeFeature.h"

/// A bonus symbol on the grid turns a few cells wild, and in free spins whole reels.
class ExistingBonus : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    void randomExistBonusChange();
    /// The variant in which the bonus puts markers on the reels that are to turn wild.
    void randomExistBonusFixSymbolCtrl();
    void reset();

    /// One on each reel that turns wild.
    const Cells& bigWildCells() const { return m_bigWildCells; }
    const Cells& markers() const { return m_markers; }
    void setMarkers(Cells cells) { m_markers = std::move(cells); }

private:
    static constexpr int kNotScheduled = -1;

    void drawFreeSpin();
    void drawBigWin(std::vector<int> freeReels);

    Cells m_bigWildCells;
    Cells m_markers;
    int m_bigWinCount = kNotScheduled; ///< The free-spin count at which an owed big win comes.
};
