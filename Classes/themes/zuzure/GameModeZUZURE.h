#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/zuzure/ZUZURERules.h"

/// ZUZURE's rules in play: `ZUZURERules` over the game's spin.
class GameModeZUZURE : public GameModeWith<ZUZURERules> {
public:
};
