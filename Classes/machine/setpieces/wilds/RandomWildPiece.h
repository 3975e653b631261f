#pragma once

#include "machine/setpieces/SetPiece.h"

/// Random wilds, each brought in by a dolphin and held while the grid pays again or a free spin runs.
class RandomWildPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    /// Brings in those of `SetPieceState::m_vecSpecialWildPos`, and keeps the repeated payments going.
    void playRandomWildSymbolAnima();
    /// Brings in those of `m_vecFreespinRandomWildPos` while the reels wait; the queue is not touched.
    void playFreespinRandomWildAnima();
    /// After the stop they are what the wins animate.
    void pushFreespinRandomWildSymbol();

private:
    /// The first two wilds of a series land with the reels and need no dolphin.
    bool isOpeningPair() const;
    void beforePlaySpecialMoveToWild();
    void playSpecialMoveToWild();
    void playFSSpecialMoveToWild();
    /// False when every cell has its wild already.
    bool sendDolphins(const Cells& cells, void (RandomWildPiece::*onArrival)());
    void addFixRandomWildSymbol();
    void addFixFreespinRandomWildSymbol();
    void holdWilds(const Cells& cells, bool animated);
};
