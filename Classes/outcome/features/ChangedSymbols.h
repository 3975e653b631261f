#pragma once

#include "outcome/OutcomeFeature.h"

/// An award of free spins chooses one of the three best symbols. In each free spin the other two turn into
/// it, and a turned cell is held for the next spin unless it was part of a win of that symbol.
class ChangedSymbols : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    void randomFreeSpinChangeSymbolCtrl();
    /// Writes the held cells into the new grid, or ends the feature when no free spin is left.
    void replaceNeedChangeSymbol();
    /// Ends the round, and starts the next if its last spin has won one.
    void cleanFreeSpinChangeVec();
    /// Writes the chosen symbol into a drawn number of further cells.
    void addRandomChooseSymbol() const;
    void reset();

    const Cells& turnedCells() const { return m_vecAllChangeSymbolPos; }
    const Cells& heldCells() const { return m_vecNeedFixSymbolPos; }

private:
    void adjustNeedFixSymbolPos();

    Cells m_vecAllChangeSymbolPos;
    Cells m_vecNeedFixSymbolPos;
};
