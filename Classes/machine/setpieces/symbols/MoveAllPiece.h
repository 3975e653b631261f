#pragma once

#include "machine/setpieces/SetPiece.h"

/// After a win the whole grid slides one reel to the right and the first reel spins again, free of charge.
class MoveAllPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    /// Copies the stopped grid onto the screen, and arms the respin.
    void playDrawInVaild();
    /// A repeating timer: starts the respin when the screen is idle, or goes back to the free spins.
    void generatoMoveAllSymbolSpin();
    void playMoveAllSymbolAnima();
    void clearInValidSymbol();

private:
    void recoverPushSprite();

    SpriteGrid m_copies;
};
