#pragma once

#include "machine/setpieces/SetPiece.h"

/// The wilds that stay on the reels from one reward spin to the next, and the release of every held wild.
class HeldWildPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    /// Holds the wilds of `SetPieceState::m_vecSpecialWildPos`, and keeps the reward spins going.
    void playSpecialWildSymbolAnima();
    /// The framed wilds of the reward spins that a gift choice has won.
    void getFixWildInfoAndPlayFixWildAnima();

    /// Hands the held wilds to their reels' own cells, unless reward spins release them by themselves.
    void clearSpecialWildSymbol();
    /// Takes the framed wilds and the fixed big wild off, once no reward spin is left.
    void clearAllFixWildSymbol();
    /// Releases the reel-high wilds that have taken part in a win.
    void removeInlineBigWild();

private:
    void addFixSpecialWildSymbol();
    void holdWithFirstReelWild();
    void holdWildsAndBestSymbols();
    void clearFixWildSymbol();
    void clearSpecialWildSymbolInCol(int reel);
    void handToReels(const Cells& cells);
    void fixWildSymbol();
    static SymbolSpriteUnit* getFixFrameUnit();

    Cells m_chosenCells;
    SpriteGrid m_chosenWilds;
    SpriteGrid m_chosenFrames;
};
