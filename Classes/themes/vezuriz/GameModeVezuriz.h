#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/vezuriz/VezurizRules.h"

/// Vezuriz's rules in play: `VezurizRules` over the game's spin, and what the screen reads of the stopped
/// spin.
class GameModeVezuriz : public GameModeWith<VezurizRules, &VezurizRules::preStoreEffectDate> {
public:
};
