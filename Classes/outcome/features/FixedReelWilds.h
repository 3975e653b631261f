#pragma once

#include "outcome/OutcomeFeature.h"

/// In free spins one reel is all wild, and at the stop it turns further cells wild. A trigger that the reel
/// would cover is moved to a line that did not win.
class FixedReelWilds : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    /// Picks the cells anywhere.
    void randomChangeWildInfo();
    /// Picks their reels by weight, and spares a triggered bonus too.
    void randomFreeSpinChangeWild();
    /// At the stop.
    void changeSymbolWildInfo();
    void reset();

    /// The cells of the last stop.
    const Cells& shownCells() const { return m_shownCells; }

private:
    /// Fills the wild reel, and gives the cells that may turn wild.
    Cells prepareGrid(bool sparesBonuses) const;
    /// How many cells turn wild; while a big win is being paid off, an instalment in the given range.
    int wildCount(int available, int fewest, int most);
    static void evaluate();

    Cells m_vecChangeSymbolWildPos;
    Cells m_shownCells;
    int m_iBigWinWildNum = 0; ///< Wilds still owed.
};
