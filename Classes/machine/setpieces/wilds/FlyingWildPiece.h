#pragma once

#include "machine/setpieces/SetPiece.h"

/// Wilds that did not win fly to new cells before the reels start, and stay there until they stop.
class FlyingWildPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    void getWildAndWillChangeWildPos();
    void clearWillChangeWildPos();

private:
    void changeNotWildPosToPos();
    void launch(const MatrixPos& from, const MatrixPos& to, float seconds, bool isLast);
    void changeWildAni(SymbolSpriteUnit& mover, bool isLast);
    void moveEndCallBack(SymbolSpriteUnit& mover, const MatrixPos& from, bool isLast);
    /// The flier folds its wings, and later goes.
    static void playFlayEndAni(SymbolSpriteUnit& mover);
    static void replaceFixWild(SymbolSpriteUnit& mover);

    Cells m_vecWildPos;
    Cells m_vecWillWildPos; ///< Their targets, in the same order.
};
