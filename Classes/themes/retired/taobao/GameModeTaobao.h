#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/taobao/TaobaoRules.h"

/// Taobao's rules in play: `TaobaoRules` over the game's spin, and what the screen reads of the spin that
/// stopped.
class GameModeTaobao : public GameModeWith<TaobaoRules, &TaobaoRules::preStoreEffectDate> {
public:
};
