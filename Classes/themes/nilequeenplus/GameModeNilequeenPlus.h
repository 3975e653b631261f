#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/nilequeenplus/NilequeenPlusRules.h"

/// NilequeenPlus's rules in play.
class GameModeNilequeenPlus : public GameModeWith<NilequeenPlusRules> {
public:
    static constexpr auto kMultiplier = NilequeenPlusRules::kMultiplier;

    int getFsDouble() const { return rules().getFsDouble(); }
};
