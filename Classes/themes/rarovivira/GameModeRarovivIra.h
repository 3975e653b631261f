#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/rarovivira/RarovivIraRules.h"

/// RarovivIra's rules in play. The machine starts with no fixed reel and no big wild over it; each free
/// spin's wild reel is the outcome control's fixed reel, over which the reels hold their big-wild copy.
class GameModeRarovivIra : public GameModeWith<RarovivIraRules, &RarovivIraRules::preStoreEffectDate> {
public:
    GameModeRarovivIra();
    ~GameModeRarovivIra() override;

    void operatNextSpinInfo() override;
};
