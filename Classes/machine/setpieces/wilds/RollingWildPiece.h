#pragma once

#include "machine/setpieces/SetPiece.h"

/// Wilds that drop in during free spins, and after each spin roll or ride one reel to the left.
class RollingWildPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    /// Notes which wilds are to move and which to stay.
    void getNotLineWild();
    /// New wilds drop into their cells.
    void playEndLineChangWild();
    void playBallRollDelay();
    void playTrainMoveDelay();
    /// Takes them all off, at the end of the round.
    void clearRollingWilds();

private:
    void addWildDownWild();
    void playBallRoll();
    void clearStartMoveWildPos();
    void hideStoppedUnder(const Cells& cells);
    void ShowPanningTrack(int reel, int row);

    Cells m_vecWildPos;
    Cells m_vecStayWildPos;
    Cells m_vecMoveAndStayWildPos;
    Cells m_vecStartMoveWildPos;
    Cells m_vecCurChangeToWildPos;
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> m_hiddenStopped;
};
