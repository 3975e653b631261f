#pragma once

#include "reels/window/ReelWindow.h"

/// The one big symbol that spans the three middle reels. The first of them carries it, and all three hide
/// the cells that it covers.
class WideSymbol {
public:
    WideSymbol(ReelStrip& strip, ReelWindow& window) : m_strip(strip), m_window(window) {}

    /// Takes this spin's symbol from the rules and puts it on the stopped reel.
    void changeBigSymbolCopy();
    /// Asked before this reel's cells are drawn again: the symbol that the carrying reel has just put on
    /// this stop stands for this reel's cells too.
    bool standsOverThisStop() const;
    /// Hides the cells of this reel that the symbol standing on this stop covers, for a reel that does not
    /// take the symbol itself: after the last free spin the carrying reel puts the rules' flag down, so that
    /// the spins that follow draw none, and the reels after it would otherwise show through it.
    void hideCellsUnder();
    /// It changes to the picture of its kind.
    void showBigSymbolChangeAnima();
    /// It breaks up, and the cells under it grow back.
    void showBigSymbolToSamllSymbolAnima();

private:
    SymbolSpriteUnit* symbol() const;
    void addSymbol();
    void lockOnReels(SymbolSpriteUnit& symbol);
    std::vector<int> coveredRows() const;
    std::vector<int> coveredRows(int startRow) const;

    ReelStrip& m_strip;
    ReelWindow& m_window;
    /// The number in its timeline names.
    int m_bigSymbolType = SYMBOL_NONE;
};
