#pragma once

#include "machine/setpieces/SetPiece.h"

/// The big wild that walks one reel to the left before each free spin, while the reels wait.
class WalkingBigWildPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    /// Builds the figure that shows the walk.
    void preAddBigWildAni();
    /// One step, with that figure or without.
    void playBigWildAniPre();
    void playMoveBigWild();
    /// After the stop it is what the wins animate on its reel.
    void addFreeSpinBigWild();
    /// Hands it to the first reel, at the end of the round.
    void clearFirstReelBigWild();
    SymbolSpriteUnit* getNewBigSymbol() const { return m_bigWild; }

private:
    void playBigWildAniMove();
    void playMoveBigWildInNilequeen();
    void stepOn(std::string_view entry);

    engine::WeakPtr<SymbolSpriteUnit> m_bigWild;
    engine::WeakPtr<SymbolSpriteUnit> m_moveNode;
};
