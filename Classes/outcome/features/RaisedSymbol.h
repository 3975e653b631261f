#pragma once

#include "outcome/OutcomeFeature.h"

/// An award of free spins raises one pay symbol in the middle of the grid. For the rest of the round, every
/// cell in which it has appeared keeps it.
class RaisedSymbol : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    void randomFreeSpinFirstUpSymbol();
    /// Writes the kept cells into the new grid.
    void replaceValidSymbol() const;
    /// At the stop: adds the cells in which it has landed.
    void replaceChooseLineSymbol();
    /// Ends the round, and starts the next if its last spin has won one.
    void clearChooseLineSymol();
    void reset();

    const Cells& firstCells() const { return m_vecChooseFirstSymbolPos; }
    const Cells& keptCells() const { return m_vecChooseLineSymbolPos; }

private:
    Cells m_vecChooseFirstSymbolPos;
    Cells m_vecChooseLineSymbolPos;
};
