#pragma once

#include "outcome/OutcomeFeature.h"

/// A wild on both the first and the last reel replays the same grid, each time with one more wild; a single
/// one only teases. Free spins have a wild on the first reel, and last until it has won three times.
class RandomWilds : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    void randomChangeWildCtrl();
    /// At the stop: writes the free-spin wild, and counts a hit when it wins.
    void replaceFreeSpinRandomWild();
    void cleanRandomWildModeInfo();
    void cleanFreespinRandomWildInfo();
    bool adjustVecCtrlRandomWildPos(const MatrixPos& cell) const {
        return lists::contains(m_vecRandomWildPos, cell);
    }
    void reset();

    const Cells& sequenceWilds() const { return m_vecRandomWildPos; }
    const Cells& teaserWilds() const { return m_vecInValidRandomWildPos; }
    const Cells& freeSpinWilds() const { return m_vecFreeSpinRandomWildPos; }

private:
    void moveFreeSpinWild();
    void startSequence();
    void continueSequence();
    void tease();
    bool adjustRandomWildInValidLine() const;

    bool m_bRandomWildMode = false;
    Cells m_vecRandomWildPos;
    Cells m_vecInValidRandomWildPos;
    Cells m_vecFreeSpinRandomWildPos;
};
