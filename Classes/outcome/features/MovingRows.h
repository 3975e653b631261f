#pragma once

#include "outcome/OutcomeFeature.h"

/// Each bonus symbol sets one row moving, which leaves wilds on some of its cells.
class MovingRows : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    void randomMoveRowChangeToWildSymbolCtrl();
    void reset();

    const std::vector<int>& rows() const { return m_rows; }
    /// Row after row, in the order of `rows`.
    const Cells& wildCells() const { return m_wildCells; }

private:
    std::vector<int> m_rows;
    Cells m_wildCells;
};
