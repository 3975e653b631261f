#pragma once

#include "machine/setpieces/SetPiece.h"

/// The big wild that stands on one reel through a round of free spins and throws coins that make wilds.
class FixedBigWildPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    void playToFixBigWild();
    /// Takes it off the reel `SetPieceState::m_iFixReelNum`.
    void removeFixBigWild();

    // Plainer forms, for a theme to start.

    /// The symbols grow, and then the to-wild cells show wilds; hands the queue back.
    void playSymbolChangeToBigAni(const Cells& cells);
    /// The reels that the rules have fixed become big wilds.
    void AddFixBigWild();
    void changeSymbolToWildByReelIdx(int reel);

private:
    void playBigWildAni();
    void playSymbolChangeToWildAni();
    void throwCoins(const MatrixPos& cell, bool isLast);
    void symbolAnctionCallback(const MatrixPos& cell);
    void reloadChangeAnima(const MatrixPos& cell, bool isLast);
    void playChangeToWildAni();
};
