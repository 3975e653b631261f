#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/sleepingbeauty/SleepingBeautyRules.h"

/// SleepingBeauty's rules in play: no fixed reel, and the pairs that its screen reads while the change plays.
class GameModeSleepingBeauty
    : public GameModeWith<SleepingBeautyRules, &SleepingBeautyRules::preStoreEffectDate> {
public:
    GameModeSleepingBeauty();

    /// The stopped spin's pairs: first the bonus cell, second its partner.
    std::vector<ChangeWildPair> getPairPos() const { return rules().getPairPos(); }
};
