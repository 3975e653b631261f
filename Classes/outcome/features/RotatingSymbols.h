#pragma once

#include "outcome/OutcomeFeature.h"

/// A bonus symbol spins the six better pay symbols round, and some of them come back wild.
class RotatingSymbols : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    /// Picks and publishes the cells.
    void randomChangeWildPos();
    /// At the stop.
    void changeSymbolAndAddEffect() const;
    void reset();

    /// The last bonus of the grid, while the controller's `getHaveBouns` is true.
    const MatrixPos& bonusCell() const { return m_bonusCell; }

private:
    MatrixPos m_bonusCell;
    Cells m_vecRotateSymbolPos;
    Cells m_vecChangeWildPos;
};
