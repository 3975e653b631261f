#pragma once

#include "machine/setpieces/SetPiece.h"

/// Big wilds that come of special symbols: a thrower and a catcher, or bonus symbols on quaking reels.
class BonusBigWildPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    void getChangeTwoBigWild();
    void getBonusChangeBigWild();
    /// Each further big wild multiplies by one more.
    void getBonusChangeBigWildMulti();

private:
    void playChangeTwoBigWild();
    void playBonusChangeBigWild();
    void playBonusChangeBigWildAnima();
    void PlayBonusChangeBigWildMulti();
    void playBonusChangeBigWildMultiAnima();
    void quake(float strength);

    Cells m_dropBooters;
    Cells m_catchBooters;
    Cells m_bonusCells;
};
