#pragma once

#include "machine/setpieces/SetPiece.h"

/// Big wilds of free spins that go on to turn further cells wild: by shots, by fire or by a tornado.
class ShootingBigWildPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    void getChangeBigWildChangeWildPos();
    void getEndLineChangeVec();

private:
    void playWildChangeBigWild();
    void playSymbolChangeToWild();
    /// These two return the time until the hit cells turn wild.
    float shoot();
    float spitFire();
    void updateGunShoot();
    void updateChangeWild();
    void playGunChangeWildAnima();
    void PlayChangeEndLineBigWild();
    void playWaterspout();

    Cells m_bigWildCells;
    Cells m_vecCurChangeToWildPos; ///< The cells that have not been hit yet.
    Cells m_targets;
    Cells m_woodCells;
    Cells m_grassCells;
    int m_endLineReel = 0;
};
