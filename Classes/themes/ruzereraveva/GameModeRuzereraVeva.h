#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/ruzereraveva/RuzereraVevaRules.h"

/// RuzereraVeva's rules in play. Entering the machine leaves no reward spins of another; a fire ball's reward
/// spin runs the reels its own length, and a stop that changes the reward spins to come tells the screen.
class GameModeRuzereraVeva : public GameModeWith<RuzereraVevaRules, &RuzereraVevaRules::preStoreEffectDate> {
public:
    GameModeRuzereraVeva();

    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;
};
