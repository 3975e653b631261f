#pragma once

#include "outcome/OutcomeFeature.h"

/// Three special pay symbols are collected when they all show. For free spins the player selects one: more
/// of it are added, and the other two turn into it.
class SelectedSymbol : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    void randomFreespinSelectType();
    void reset();

    const Cells& collectedCells() const { return m_vecCollectSymbol; }
    const std::vector<TAG_SYMBOL_TYPE>& collectedTypes() const { return m_vecCollectNum; }

private:
    void spread(TAG_SYMBOL_TYPE selected);
    void collect();

    Cells m_vecCollectSymbol;
    std::vector<TAG_SYMBOL_TYPE> m_vecCollectNum;
};
