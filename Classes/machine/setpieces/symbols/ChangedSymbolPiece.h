#pragma once

#include "machine/setpieces/SetPiece.h"

/// Free spins in which a diamond names a symbol, and others change into it; those that win stay for a spin.
class ChangedSymbolPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    void playSymbolChangeAnima();
    void playNeedFixSymbolAnima();
    /// Releases the changed symbols that are not to stay, or all of them.
    void clearNotNeedFixSymbol();
    void clearChangedSymbols();

private:
    void reloadObpSprite();

    Cells m_changeCells;
    Cells m_vecNeedFixSymbolPos;
    int m_chosenType = 0;
    SpriteGrid m_changed;
};
