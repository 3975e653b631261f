#pragma once

#include "reels/window/ReelWindow.h"

/// Redraws and animates the stopped cells themselves. A changed cell stays so until the next stop.
class CellChanges {
public:
    CellChanges(ReelStrip& strip, ReelWindow& window) : m_strip(strip), m_window(window) {}

    // After the stop: the cells that this spin's features list.

    void copySpecialWildSymbol();
    void copyChangeSpaceWildSymbol();
    void copyRemoveWildSymbol();
    /// Raises and animates the cells that are about to grow into big wilds.
    void copyChangeBigWildSymbol();
    void copyFreeSpinChangeBigWildSymbol();
    void setBonusDirection();

    // For the set pieces.

    void playBonusAnima(int row);
    void openSpecialSymbol(int row);
    void playBonusChangeAni(TAG_SYMBOL_TYPE type, int row);
    void showBounsSp(int row);
    void playSmallWildAnima(int row, int digit);
    void reloadSpriteToWild(int row);
    void reloadObSprite(int row, TAG_SYMBOL_TYPE type);
    void reloadChangeSprite(int row, TAG_SYMBOL_TYPE type);
    void reloadGiftToMultiWild(int row, int multiple);
    void reloadObNewCopyWild(int row);

    /// Plays a cell's turn into the special wild, which it shows when the timeline ends.
    void playNormalWildToSpecialWild(int row);
    /// Puts a row back when its special wild has gone, on the machines without a tall one.
    void reloadSpecialWildSymbolTwo(int row);

private:
    /// Keeps the grid symbol's kind and pays.
    void redraw(int row, std::string layout);
    void raise(const std::vector<MatrixPos>& cells);
    void reloadSpecialWildSymbol();
    /// Gives the best symbol and the wild their plain layouts; false for any other kind.
    bool reloadPlain(int row, TAG_SYMBOL_TYPE type);

    ReelStrip& m_strip;
    ReelWindow& m_window;
    std::vector<int> m_vecSpecialWildRow;
};
