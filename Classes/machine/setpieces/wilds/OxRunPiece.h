#pragma once

#include "machine/setpieces/SetPiece.h"

/// Oxen that run along whole rows and leave wilds behind.
class OxRunPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    void getVecInfo();

private:
    void playBonusAnimation();
    void playMoveRowAnimaOne();
    void clearOxChangeWild();

    Cells m_vecBonusSymbolPos;
    Cells m_vecCurChangeToWildPos;
    std::vector<int> m_vecMoveRows;
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_oxen;
};
