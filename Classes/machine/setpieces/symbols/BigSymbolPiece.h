#pragma once

#include "machine/setpieces/SetPiece.h"

/// Symbols that span several reels: the one that shows its kind and may break up, and the merged square.
class BigSymbolPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    void playBigSymbolChangeAnima();
    void playSquareAnimation();

private:
    void playBigSymbolToSamllSymbolAnima();
};
