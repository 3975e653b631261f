#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/vovivuzidari/VovivuzidAriRules.h"

/// Outback Bounty's rules in play: `VovivuzidAriRules` over the game's spin. It marks the free spins' wild
/// reels as reel-high symbols for the reels, and switches the outcome control between its two sets of
/// big-symbol rows when the rules say so.
class GameModeVovododoz : public GameModeWith<VovivuzidAriRules> {
public:
    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;

private:
    void switchBigSymbolRows() const;
};
