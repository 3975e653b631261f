#pragma once

#include "outcome/OutcomeFeature.h"

/// Free spins start with a column of wilds on the right. A wild that wins stays, and the others move one
/// reel to the left. Bonus symbols are collected for a total bet each, or turn wild with their neighbours.
class BonusCollect : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    /// Before the evaluation: writes the carried wilds, or pushes the first ones in.
    void changeNotLineWildPos();
    /// After the evaluation: sorts the wilds into those that stay and those that move, and finds the bonuses.
    void randomBonusCollect();
    /// At the stop.
    void changeBonusCollectData();
    void clearVecPushSpaceWild() { m_vecPushSpaceWild.clear(); }
    void clearVecCopyMatrixWildPos() { m_lastCarried.clear(); }
    void reset();

    const Cells& carriedWilds() const { return m_vecMatrixWildPos; }
    const Cells& stayingWilds() const { return m_vecStayWildPos; }
    const Cells& movingWilds() const { return m_vecMoveWildPos; }
    const Cells& pushedWilds() const { return m_vecPushSpaceWild; }
    /// The wilds of the round's last spin, which are carried no further.
    const Cells& lastCarriedWilds() const { return m_lastCarried; }

private:
    static bool bonusesSpread() { return spin::slotMode() == MODE_WILD_RANDOM_MOVE; }
    void stageBigWin();
    void moveCarriedWilds();
    void pushWildsIn();
    void sortCarriedWilds();
    void pickBonusNeighbours();
    void payBonuses() const;

    Cells m_vecMatrixWildPos;
    Cells m_vecStayWildPos;
    Cells m_vecMoveWildPos;
    Cells m_vecPushSpaceWild;
    Cells m_lastCarried;
    bool m_bPushSpaceWildDone = false;
    bool m_lastStopTriggered = false; ///< It showed three scatters or more.
    int m_bigWinStage = 0;
};
