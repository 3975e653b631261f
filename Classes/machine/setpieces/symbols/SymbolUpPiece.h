#pragma once

#include "machine/setpieces/SetPiece.h"

/// Free spins that reveal a chosen symbol, and fix it wherever it lands for the rest of the round.
class SymbolUpPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    /// The reveal, on `SetPieceState::m_vecChooseLineSymbolPos`.
    void playFreeSpinFirstSymbolUp();
    void playFreeSpinChooseLineSymbolUp();
    /// Takes the fixed symbols off; on a machine with changed symbols, those.
    void clearFreeSpinFixSymbol();

private:
    void hideValidSymbolForFirstSymbol();
    void replaceFirstSymbolUp();
    void delayPlaySymbolUpAnima();
    /// The sounds and frames for the cells that have just risen.
    void celebrateRise(Cells risen, float frameDelay);
    void addFixAnimation();
    void playFixSound();

    Cells m_risenCells;
};
