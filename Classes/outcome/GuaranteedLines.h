#pragma once

#include "outcome/OutcomeFeature.h"

#include <optional>

class BigSymbols;

/// No series of free spins or respins ends without a win: its last spin gets one on a line that lost.
class GuaranteedLines : OutcomeFeature {
public:
    GuaranteedLines(ProbabilityCtrl& ctrl, SharedOutcome& shared, const BigSymbols& bigSymbols)
        : OutcomeFeature(ctrl, shared), m_bigSymbols(bigSymbols) {}

    void freespinAddVaildLine();
    /// Whether `freespinAddVaildLine` may look at the wins of the grid drawn: on the last free spin.
    static bool mayAddFreeSpinLine();
    /// The cascading reels evaluate afterwards.
    void freespinAddVadldLineDownMode();
    void respinAddVaildLine();

private:
    [[gnu::always_inline]] inline static bool isLastFreeSpin();
    bool isOwed() const;
    /// Also notes it on the machines that give only one such line a round.
    TAG_SYMBOL_TYPE chooseSymbol();
    /// The cells of one line that did not win; none when all did.
    static Cells pickLosingLine(std::size_t length);
    /// The cells that the last free spin's line is written on, of a line that did not win and that cuts
    /// into no big symbol; nothing when there is no such line.
    std::optional<Cells> pickFreeSpinLine(std::size_t length) const;

    const BigSymbols& m_bigSymbols;
};
