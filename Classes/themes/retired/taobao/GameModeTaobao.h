#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/taobao/TaobaoRules.h"

/// Taobao's rules in play: `TaobaoRules` over the game's spin, and what the screen reads of the spin that
/// stopped. A spin whose bonus symbols moved off the swept line runs its reels long after its bonus symbols
/// alone.
class GameModeTaobao : public GameModeWith<TaobaoRules, &TaobaoRules::preStoreEffectDate> {
public:
    void operatNextSpinInfo() override;
};
