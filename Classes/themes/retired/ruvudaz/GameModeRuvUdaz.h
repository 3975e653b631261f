#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/ruvudaz/RuvUdazRules.h"

/// RuvUdaz's rules in play: `RuvUdazRules` over the game's spin. Each draw hands the outcome control the
/// free spins' first or last column as its fixed reel, and no big wild of another machine.
class GameModeRuvUdaz : public GameModeWith<RuvUdazRules, &RuvUdazRules::preStoreEffectDate> {
public:
    /// No reel is fixed, and no big wild stands from another machine.
    GameModeRuvUdaz();

    void operatNextSpinInfo() override;
};
