#pragma once

#include "themes/link/LinkGameMode.h"
#include "themes/ridezore/RidEzoreRules.h"

/// RidEzore's rules in play: the celebration that they queue with a round's end counts up what it is worth.
class GameModeRidEzore : public LinkGameMode<RidEzoreRules> {
public:
    void setNowSpinEffect() override;
};
