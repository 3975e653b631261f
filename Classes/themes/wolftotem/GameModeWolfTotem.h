#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/wolftotem/WolfTotemRules.h"

/// WolfTotem's rules in play.
class GameModeWolfTotem : public GameModeWith<WolfTotemRules, &WolfTotemRules::preStoreEffectDate> {
public:
};
