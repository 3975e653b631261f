#pragma once

#include "outcome/OutcomeFeature.h"

/// After a win every symbol moves one reel to the right and only the first reel spins, until a spin loses.
class MoveAllSymbols : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    /// At the stop: saves the grid if the next spin is such a move.
    void adjustCurrHasValidLine();
    void repeatValidSymbolToNextData() const { grid::restore(m_shared.m_vecValidSymbolInfo, 1); }
    void copyLastValidSymbol() const { grid::restore(m_shared.m_vecValidSymbolInfo); }
    void setVecValidSymbolInfo() { grid::appendSnapshot(m_shared.m_vecValidSymbolInfo); }
    void reset() { m_roundEndPostponed = false; }

private:
    bool m_roundEndPostponed = false;
};
