#pragma once

#include "machine/setpieces/SetPiece.h"

/// A big wild rises on one reel in free spins and turns a pay symbol into the best one, wherever it lands.
/// Both stay to the end of the round.
class WolfPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    void playFixBigWildAni();
    bool isFixBigWild() const;
    void playReplaceAni();
    void clearFixSymbol();

private:
    void playBigWildAnima();
    void playAddReplaceReelAni();
    void playAddReplaceSymbolAni();
    static void playAniChange();
    void addReplaceSymbol();
    Cells cellsToReplace() const;

    Cells m_vecFreeSpinFixSymbol;
    SpriteGrid m_replacements;
};
