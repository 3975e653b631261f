#pragma once

#include "outcome/OutcomeFeature.h"

/// The top symbol sticks during free spins, behind a fixed first reel. On most machines that reel freezes by
/// chance, and from then on every top symbol that lands stays. With `FixedWildFirstReel` it is wild from the
/// start, and the new cells land as a stand-in that turns into the top symbol at the stop.
class FixedSymbols : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    static constexpr int kFixedReel = 0;

    // Before the spin: the first two by chance, the third behind the wild reel.
    void repeatFixSymbolInfoToNextData() const;
    void randomFreeSpinFixSymbolCtrl();
    void randomFixSymbolCtrl();
    /// At the stop, for both kinds.
    void replaceFixSymbolInfo();
    void cleanFreeSpinFixVec();
    void reset();

    /// The cell that freezes the first reel, on that spin only.
    const Cells& firstReelCells() const { return m_firstReelCells; }
    /// Behind a wild reel these are just this spin's, and `allFixedCells` has the round's.
    const Cells& fixedCells() const { return m_vecFreeSpinFixSymbol; }
    const Cells& allFixedCells() const { return m_allFixedCells; }

private:
    void replaceFreeSpinSymbol();
    /// Clears the way for the new cells, and lists where they may go.
    Cells prepareOpenCells() const;
    int extraCellsForBigWin();
    /// Evaluates again, keeping the spin's award. True when the round ends with this spin.
    static bool evaluateKeepingAward(bool keepsCount);

    bool m_firstReelFixed = false;
    Cells m_firstReelCells;
    Cells m_vecFreeSpinFixSymbol;
    Cells m_openCells;
    Cells m_allFixedCells;
    int m_bigWinCells = 0; ///< Extra cells given so far for an owed big win.
};
