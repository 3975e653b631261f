#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/ruvudarav/RuvudAravRules.h"

/// RuvudArav's rules in play: `RuvudAravRules` over the game's spin. It hands the rapid symbols' looks to the
/// reels, holds the strips back for the pick, sets the round's win multiplier for the lines, and keeps the
/// last reel free of anticipation.
class GameModeRuvudArav : public GameModeWith<RuvudAravRules> {
public:
    ~GameModeRuvudArav() override;

    void operatNextSpinInfo() override;
    /// A stop that opens the pepper pick keeps the reel driver from filling the next strips: the screen draws
    /// them once the pick's play types are known.
    void setNowSpinEffect() override;
    int jpSymbolNum() override { return rules().jpSymbolNum(); }
};
