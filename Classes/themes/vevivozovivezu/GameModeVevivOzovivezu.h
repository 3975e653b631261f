#pragma once

#include "themes/link/LinkGameMode.h"
#include "themes/vevivozovivezu/VevivOzovivezuRules.h"

/// VevivOzovivezu's rules in play: a spin that turns reels wild at its stop runs its reels long, while the
/// witch crosses them.
class GameModeVevivOzovivezu : public LinkGameMode<VevivOzovivezuRules> {
public:
    static constexpr int kRunTimes = 4;
    static constexpr int kMaxEffectRunTimes = 25;
    static constexpr int kWitchRunTimes = 20;
    static constexpr int kWitchMaxEffectRunTimes = 30;

    void operatNextSpinInfo() override;
};
