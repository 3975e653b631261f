#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/zizedarora/ZizedAroraRules.h"

/// ZizedArora's rules in play: the free spins' wild reel is the outcome control's fixed reel, which no other
/// machine inherits.
class GameModeZizedArora : public GameModeWith<ZizedAroraRules, &ZizedAroraRules::preStoreEffectDate> {
public:
    GameModeZizedArora();
    ~GameModeZizedArora() override;

    void operatNextSpinInfo() override;
};
