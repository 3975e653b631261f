#pragma once

#include "outcome/ColumnWildInfo.h"
#include "outcome/OutcomeFeature.h"

/// Small wilds drop into reels that have none, and grow by a cell each spin until they fill the reel or win.
/// The wilds of a reel multiply by their number.
class ColumnWilds : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    /// Before the spin: drops new wilds, and moves a triggered bonus out from under the wilds.
    void randomWildInfo();
    /// At the stop: writes the growing wilds.
    void setAnimaInfo();
    void reset();

    std::array<ColumnWildInfo, kMaxReels>& records() { return m_arrColumnWildInfo; }
    const Cells& newWilds() const { return m_vecNewWildPos; }
    bool isNew(const MatrixPos& cell) const { return lists::contains(m_vecNewWildPos, cell); }
    /// The wins of the last stop.
    const std::vector<LineInfoTag>& lastWins() const { return m_lastWins; }

private:
    /// The cells that a reel's wild covers after growing once more, the one it landed in first.
    Cells grownCells(int reel) const;
    static void moveBonuses(int count, const Cells& covered);

    std::array<ColumnWildInfo, kMaxReels> m_arrColumnWildInfo;
    Cells m_vecNewWildPos;
    std::vector<LineInfoTag> m_lastWins;
};
