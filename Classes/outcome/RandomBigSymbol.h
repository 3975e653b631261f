#pragma once

#include "outcome/OutcomeFeature.h"

/// One big symbol of a random kind across the middle reels.
class RandomBigSymbol : OutcomeFeature {
public:
    struct State {
        bool canChange = false;     ///< It shows in the result.
        bool invalidChange = false; ///< It shows in the filler.
        int startRow = 0;
        TAG_SYMBOL_TYPE type = SYMBOL_SCORE_9;
        int rate = 0; ///< What a special one is worth, in total bets.
    };

    using OutcomeFeature::OutcomeFeature;

    /// By chance, and written into the grid.
    void randomChangeBigSymbol();
    /// For certain, and left for the link-respin machines' rules to write.
    void randomChangeBigSymbolType(bool useGiven, TAG_SYMBOL_TYPE type);

    const State& current() const { return m_state; }
    void clearCanChange() { m_state.canChange = false; }
    void clearInvalidChange() { m_state.invalidChange = false; }
    void reset() { m_state = {}; }

private:
    State m_state;
};
