#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/zuverev/ZuverevRules.h"

/// Zuverev's rules in play: `ZuverevRules` over the game's spin. The outcome control holds the fifth reel on
/// a round's first free spin, and from the second on that reel never waits for a scatter.
class GameModeZuverev : public GameModeWith<ZuverevRules, &ZuverevRules::preStoreEffectDate> {
public:
    /// No reel is fixed, and no big wild stands from another machine.
    GameModeZuverev();

    void operatNextSpinInfo() override;
};
