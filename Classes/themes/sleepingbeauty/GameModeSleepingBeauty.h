#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/sleepingbeauty/SleepingBeautyRules.h"

/// SleepingBeauty's rules in play: no fixed reel, and the pairs that its screen reads while the change plays.
class GameModeSleepingBeauty
    : public GameModeWith<SleepingBeautyRules, &SleepingBeautyRules::preStoreEffectDate> {
public:
    GameModeSleepingBeauty();
};
