#pragma once

#include "reels/window/ReelWindow.h"

/// The one big symbol that spans the three middle reels. The first of them carries it, and all three hide
/// the cells that it covers.
class WideSymbol {
public:
    WideSymbol(ReelStrip& strip, ReelWindow& window) : m_strip(strip), m_window(window) {}

    /// Takes this spin's symbol from the rules and puts it on the stopped reel.
    void changeBigSymbolCopy();
    /// It changes to the picture of its kind.
    void showBigSymbolChangeAnima();
    /// It breaks up, and the cells under it grow back.
    void showBigSymbolToSamllSymbolAnima();

private:
    SymbolSpriteUnit* symbol() const;
    void addSymbol();
    void lockOnReels(SymbolSpriteUnit& symbol);
    std::vector<int> coveredRows() const;

    ReelStrip& m_strip;
    ReelWindow& m_window;
    /// The number in its timeline names.
    int m_bigSymbolType = SYMBOL_NONE;
};
