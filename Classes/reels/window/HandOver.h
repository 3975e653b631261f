#pragma once

#include "reels/SymbolSpriteUnit.h"

class ReelStrip;
class ReelWindow;
struct ReelParts;

/// Takes a reel from its running strip to its stopped cells: sheds what the last spin left, redraws the
/// result, and has each feature of this spin draw its own.
class HandOver {
public:
    explicit HandOver(ReelParts& parts);

    void clearCopyBigSymbolContent();
    void copyFormCurrValidSymbol();

    /// The big symbol in the window, or null.
    SymbolSpriteUnit* getBigSymbolSp() const { return m_bigSymbolSprite; }

    /// The ice over the frozen cells.
    std::vector<engine::RefPtr<SymbolSpriteUnit>> vecSpriteIceTime;

private:
    void clearReelRowRepaceSp(int row);
    void drawBigSymbol(int startRow);
    void redrawRow(int row, TAG_SYMBOL_TYPE type);
    SymbolInfoTag getChangeBonusType(TAG_SYMBOL_TYPE type) const;
    void coverFrozenCells(bool hidesCells);
    void copyHeldWilds();
    void copyListedWilds();
    void orderCells();

    ReelParts& m_parts;
    ReelStrip& m_strip;
    ReelWindow& m_window;
    engine::RefPtr<SymbolSpriteUnit> m_bigSymbolSprite;
};
