#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/zovudirazavi/ZovudIrazaviRules.h"

/// ZovudIrazavi's rules in play: `ZovudIrazaviRules` over the game's spin. The reels draw each placed big
/// wild at its offset, and none of the draw's own when the rules took them away.
class GameModeZovudIrazavi : public GameModeWith<ZovudIrazaviRules> {
public:
    static constexpr auto kBonusBigWilds = ZovudIrazaviRules::kBonusBigWilds;
    static constexpr auto kFreeSpinBigWilds = ZovudIrazaviRules::kFreeSpinBigWilds;

    void operatNextSpinInfo() override;
    void preStoreEffectDate() override { rules().preStoreEffectDate(); }
};
