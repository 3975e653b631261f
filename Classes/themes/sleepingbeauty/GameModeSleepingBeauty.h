#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/sleepingbeauty/SleepingBeautyRules.h"

/// SleepingBeauty's rules in play: no fixed reel, and the pairs that its screen reads while the change plays.
class GameModeSleepingBeauty : public GameModeWith<SleepingBeautyRules> {
public:
    static constexpr auto kPairWilds = SleepingBeautyRules::kPairWilds;
    static constexpr auto kPairBigWilds = SleepingBeautyRules::kPairBigWilds;

    GameModeSleepingBeauty();

    void preStoreEffectDate() override { rules().preStoreEffectDate(); }
    /// The stopped spin's pairs: first the bonus cell, second its partner.
    std::vector<ChangeWildPair> getPairPos() const { return rules().getPairPos(); }
};
