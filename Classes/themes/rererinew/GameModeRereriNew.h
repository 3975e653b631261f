#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/rererinew/RereriNewRules.h"

/// RereriNew's rules in play: the free spin's wild reel is the reels' big symbol, and a winning line that the
/// outcome control wrote into a free spin puts it on reel 0 or 1.
class GameModeRereriNew : public GameModeWith<RereriNewRules, &RereriNewRules::preStoreEffectDate> {
public:
    void operatNextSpinInfo() override;
};
