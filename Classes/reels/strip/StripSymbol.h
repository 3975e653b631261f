#pragma once

#include "reels/strip/ReelStrip.h"

#include <optional>

class ReelWindow;
class SymbolSpriteUnit;

/// Makes the node of one strip cell, with the look that the machine and the spin give that cell.
///
/// The look is settled in the cell's record first, where it stays for the rest of the spin, so that a node
/// loads its layout once. Values, drawing order and the reports to the landing effects follow.
class StripSymbol {
public:
    StripSymbol(ReelStrip& strip, ReelWindow& window, int index);

    /// For a cell that scrolls in.
    SymbolSpriteUnit* makeEntering();
    /// For a cell of block 0 between spins.
    SymbolSpriteUnit* makeResting(bool secondWild);

private:
    // The look.
    void show(std::string layout);
    void showOnTop(std::string layout);
    void chooseTallWild();
    void chooseWildFigure();
    bool drawWomanInResult() const;
    void chooseEnteringLook();
    void chooseFixedBigWild();
    void chooseRestingLook(bool secondWild);
    void chooseRewardTeaser(TAG_SYMBOL_TYPE type);
    void chooseRapidSymbol();
    bool isInWideSymbol() const;

    // The node.
    void create();
    void dressWideSymbol(bool isResult);
    void reportResultCell();
    void dressEnteringValues();
    void dressValuedWild(const specialSymbolInfo& mark);
    void dressCoin(const specialSymbolInfo& mark);
    void dressLightningCoin(const specialSymbolInfo& mark);
    /// A lit coin of a reel that coins fill in free spins, on a machine of locked coins.
    bool isLitCoin() const;
    void dressLitCoin(const specialSymbolInfo* mark);
    void dressSuperWild();
    void dressScatterChangeWild(const specialSymbolInfo* mark);
    void dressRestingValues();
    int enteringZOrder() const;
    int restingZOrder() const;
    SymbolSpriteUnit* finish(engine::Vec2 position, int z);

    ReelStrip& m_strip;
    ReelWindow& m_window;
    StripMarks& m_marks;
    const int m_index;
    SymbolInfoTag& m_record;
    /// Where the node goes: the cell's centre, or its lower edge for a symbol that stands on it.
    engine::Vec2 m_position;
    int m_z = 0;
    /// The result row that the node is reported for.
    std::optional<int> m_resultRow;
    SymbolSpriteUnit* m_node = nullptr;
};
