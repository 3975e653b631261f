#pragma once

#include "machine/setpieces/SetPiece.h"
#include "outcome/OutcomeRecords.h"

/// A sled that crosses the reels from right to left and drops gifts, which open into multiplier wilds.
class SledPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    /// The bonus symbols of the win play, and then the sled comes.
    void getValidLineBonusSymbol();
    void playMoveChangeToWild();

private:
    void playBonusSymbolAnima();
    void bringSledForBonus();
    void playMoveAnima();
    void playDropGift();
    void playGiftAnima();
    void repeatSymbolToWild();
    void clearAddGiftSymbol();

    Cells m_validBonusCells;
    std::vector<MoveLineInfo> m_vecMoveLineInfo; ///< The sled's stops, from left to right.
    int m_step = 0;                              ///< The stop that it is heading for.
    SpriteGrid m_gifts;
};
