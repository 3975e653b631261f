#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/nilequeenplus/NilequeenPlusRules.h"

/// NilequeenPlus's rules in play.
class GameModeNilequeenPlus : public GameModeWith<NilequeenPlusRules> {
public:
};
