#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/retired/dedad/DedadRules.h"

/// Dedad's rules in play: `DedadRules` over the game's spin. The outcome control keeps the grid that the wave
/// pushes on, which tells the reels to run the follow-up as a move of the whole grid (only the first reel
/// spins).
class GameModeDedad : public GameModeWith<DedadRules> {
public:
    /// No move is counted, and nothing of another machine's grid is kept.
    GameModeDedad();

    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;
};
