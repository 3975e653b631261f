#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/doruzodorudi/DoruZodorUdiRules.h"

/// DoruZodorUdi's rules in play: each spin starts with no fixed reel, and a free spin's big wild column is
/// the outcome control's fixed reel, over which the reels hold their big-wild copy.
class GameModeDoruZodorUdi : public GameModeWith<DoruZodorUdiRules, &DoruZodorUdiRules::preStoreEffectDate> {
public:
    ~GameModeDoruZodorUdi() override;

    void operatNextSpinInfo() override;
};
