#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/ruzavezazid/RuzavEzaZidRules.h"

/// RuzavEzaZid's rules in play: the first free spin of a round has the outcome control hold a fixed big wild
/// over reel 0, and no other spin holds one.
class GameModeRuzavEzaZid : public GameModeWith<RuzavEzaZidRules, &RuzavEzaZidRules::preStoreEffectDate> {
public:
    GameModeRuzavEzaZid();

    void operatNextSpinInfo() override;
};
