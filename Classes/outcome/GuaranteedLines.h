#pragma once

#include "outcome/OutcomeFeature.h"

/// No series of free spins or respins ends without a win: its last spin gets one on a line that lost.
class GuaranteedLines : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    void freespinAddVaildLine();
    /// The cascading reels evaluate afterwards.
    void freespinAddVadldLineDownMode();
    void respinAddVaildLine();

private:
    bool isOwed() const;
    /// Also notes it on the machines that give only one such line a round.
    TAG_SYMBOL_TYPE chooseSymbol();
    /// The cells of one line that did not win; none when all did.
    static Cells pickLosingLine(std::size_t length);
};
