#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/zovudirazavi/ZovudIrazaviRules.h"

/// ZovudIrazavi's rules in play: `ZovudIrazaviRules` over the game's spin. The reels draw each placed big
/// wild at its offset, and none of the draw's own when the rules took them away.
class GameModeZovudIrazavi : public GameModeWith<ZovudIrazaviRules, &ZovudIrazaviRules::preStoreEffectDate> {
public:
    void operatNextSpinInfo() override;
};
