#pragma once

#include "machine/setpieces/SetPiece.h"

/// Single wilds that grow until they cover their reels, with the show of each machine that has them.
class GrownBigWildPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    void playWildChangeToBigWild();
    /// The wilds grow above the reels, to fireworks.
    void playSmallWildAnima();
    void addFireWorksAnima();

    /// Gives the big wilds that a win has shown their second form.
    void playReloadWildSymbolAnima();
    void clearSpecialWildAndBoolArray();

private:
    void clearReelFlags();
    void playWildChangeToBigWildAnimaOne();
    void playWildChangeToBigWildAnimaTwo();
    void playWildChangeToBigWildAnima();
    void playChangeToBigWild();
    void AddCollectParticle_VADE();
    void playExistBonusWildChangeToBigWildAnimaOne();
    void playExistBonusWildChangeToBigWildAnimaTwo();
    void playChangeBigWildAnima(const MatrixPos& cell);

    Cells m_growingCells;
    Cells m_vecBonusSymbolPos;
    bool m_bFireWorksAdded = false;
};
