#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/ravezer/RavEzeRRules.h"

/// RavEzeR's rules in play: after each stop the reels of the next spin run as long as the rules say.
class GameModeRavEzeR : public GameModeWith<RavEzeRRules> {
public:
    void setNowSpinEffect() override;
};
