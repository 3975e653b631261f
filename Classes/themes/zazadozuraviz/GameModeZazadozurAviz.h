#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/zazadozuraviz/ZazadozurAvizRules.h"

/// ZazadozurAviz's rules in play: hands the reward round's state (on, and the strips' tease) to the outcome
/// control, and clears the outcome control's own reward lists once no reward spin is left.
class GameModeZazadozurAviz : public GameModeWith<ZazadozurAvizRules> {
public:
    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;
};
