#pragma once

#include "machine/setpieces/SetPiece.h"

class RotateSpriteNode;

/// A rhino charges out of the bonus symbol, and its bump flips cells like cards; some come up wild.
class RhinoPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    void createRhinoAni();
    void playRotateSymbols();
    void playChoiceSymbolAni();
    /// A flip has ended. The first to report hands the queue back.
    void rotateDoneCallBack();
    bool isChangeSmallWild(const MatrixPos& cell) const;

private:
    void bonusAniPlay();
    void playRhinoAni();
    /// The bump shakes the screen, and the cells flip.
    void shakeAndFlip();
    void playRhinoBumpMusic();
    void hideBonusRhinoSp();
    void reportEndOf(RotateSpriteNode& flip);

    engine::WeakPtr<SymbolSpriteUnit> m_rhino;
    Cells m_vecRotateSymbolPos;
    Cells m_vecRotateChangeWildPos;
    MatrixPos m_bonusPos;
    bool m_awaitsFlips = false;
};
