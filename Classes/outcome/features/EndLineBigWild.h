#pragma once

#include "outcome/OutcomeFeature.h"

/// In free spins a wolf may land on the last reel. At the stop it fills that reel, and the wood and grass
/// symbols on the others turn wild.
class EndLineBigWild : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    /// All empty unless a wolf has landed.
    struct FeatureCells {
        Cells wolf;
        Cells turning; ///< The wood and the grass together.
        Cells wood;
        Cells grass;
    };

    void randomFreeSpinEndLineChangeBigWild();
    void reset() { m_cells = {}; }

    const FeatureCells& cells() const { return m_cells; }

private:
    /// Counts a free spin towards an owed big win, which comes on a random one of the round.
    bool isBigWinDue();
    bool placeWolf(bool bigWin);
    void addTurning(const MatrixPos& cell);
    void plantBigWin(Cells open);

    FeatureCells m_cells;
    int m_bigWinSpin = 0; ///< From 1; 0 while none is chosen.
    int m_spinsCounted = 0;
};
