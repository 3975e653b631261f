#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/vezedur/VezedurRules.h"

/// Vezedur's rules in play: `VezedurRules` over the game's spin. The free spin's fixed wild reel is the
/// outcome control's fixed reel, over which the reels draw the machine's big wild, and a reel-high symbol for
/// the reels.
class GameModeVezedur : public GameModeWith<VezedurRules> {
public:
    GameModeVezedur();

    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;

    /// The meteorite cells of the spin on screen.
    const std::vector<MatrixPos>& getVecChangeWildPos() const { return rules().presented().wildCells; }
    /// The fixed reel of the spin being drawn, and of the spin shown before it; -1 for none.
    int getFixColAppo() const { return rules().working().fixedReel; }
    int getFixColAppoStore() const { return rules().presented().fixedReel; }

    /// The outcome control holds no fixed reel of this machine: at the start, at the round's end and when
    /// the machine is left.
    static void forgetFixedReel();
};
