#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/zizo/ZizoRules.h"

/// Zizo's rules in play. The machine has no fixed reel: the outcome control's is cleared when they are made.
class GameModeZevi : public GameModeWith<ZizoRules> {
public:
    GameModeZevi();
};
