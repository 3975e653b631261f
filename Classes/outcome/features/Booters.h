#pragma once

#include "outcome/OutcomeFeature.h"

/// One player drops the ball on the left and another catches it on the right. When exactly those two land,
/// both their reels turn wild.
class Booters : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    void randomBootersAppear();
    void reset() { m_pair.clear(); }

    /// All three are empty unless there is a pair.
    Cells dropCells() const {
        return lists::keepIf(m_pair, [](const MatrixPos& cell) { return cell.y < kMiddleReel; });
    }
    Cells catchCells() const { return grid::except(m_pair, dropCells()); }
    const Cells& allCells() const { return m_pair; }

private:
    static constexpr int kMiddleReel = 2;

    /// Rewrites the first reel for an owed big win.
    static void prepareBigWin();

    Cells m_pair;
};
