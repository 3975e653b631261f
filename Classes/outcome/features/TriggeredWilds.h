#pragma once

#include "outcome/OutcomeFeature.h"

/// A bonus symbol or a scatter on the grid turns other cells wild at the stop.
class TriggeredWilds : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    /// Outside free spins: some neighbours of each bonus.
    void randomBonusRoundChangeToWild();
    /// Outside free spins: the three cheapest symbols, when there is a bonus.
    void randomBonusSymbolChangeWild();
    /// In free spins: random cells, when the feature has placed a scatter.
    void randomFreeSpinSpecialSymbolAppear();
};
