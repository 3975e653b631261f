#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/ziruvidu/ZiruViduRules.h"

/// ZiruVidu's rules in play: no fixed reel, and the round's guaranteed line read from the outcome control.
class GameModeZiruVidu : public GameModeWith<ZiruViduRules, &ZiruViduRules::preStoreEffectDate> {
public:
    GameModeZiruVidu();

    void operatNextSpinInfo() override;
};
