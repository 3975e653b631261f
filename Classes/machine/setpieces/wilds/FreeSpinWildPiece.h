#pragma once

#include "machine/setpieces/SetPiece.h"

/// Wilds that appear during free spins and stay for the rest of the round.
class FreeSpinWildPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    void playFreeSpinChangeToWildEffect();
    void setAnimaToIdle();
    void clearFreeSpinWildSymbol();

private:
    void addFreeSpinWildSymbol();

    Cells m_cells;
};
