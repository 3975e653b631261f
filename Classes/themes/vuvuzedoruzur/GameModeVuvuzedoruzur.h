#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/vuvuzedoruzur/VuvuzedoruzurRules.h"

/// Vuvuzedoruzur's rules in play: `VuvuzedoruzurRules` over the game's spin. It hands the rules the round's
/// win so far, which chooses the forced big win's grid, and keeps the dolphin's wild reel out of the reels'
/// long runs.
class GameModeVuvuzedoruzur : public GameModeWith<VuvuzedoruzurRules> {
public:
    void operatNextSpinInfo() override;

    /// The dolphin's reel of the spin on screen; -1 when none.
    int getNextChangeCol() const { return rules().presentedDolphinReel(); }
};
