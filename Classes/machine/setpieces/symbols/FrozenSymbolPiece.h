#pragma once

#include "machine/setpieces/SetPiece.h"

/// Ice that covers the first reel in free spins, and freezes the best symbol wherever it lands.
class FrozenSymbolPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    void playFirstReelFixAnima();
    void playFixSymbolAnima();
    void frozenSymbolThaw();
    void cleanFisrtFixSymbolAndForzenSymbol();

private:
    void playFixSymbol();
    void frozenSymbolThawAnima();

    Cells m_vecFreeSpinFixSymbol;
    SpriteGrid m_frozen;
};
