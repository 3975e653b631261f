#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/ghost/GhostRules.h"

/// Ghost's rules in play: `GhostRules` over the game's spin. The free spins' wild reel is the outcome
/// control's fixed big-wild reel for the spin, and the reel that a bonus holds wild gets no long run.
class GameModeGhost : public GameModeWith<GhostRules, &GhostRules::present> {
public:
    /// No reward spins are left over from another machine, and no reel is fixed.
    GameModeGhost();

    void operatNextSpinInfo() override;

    int getStepNum() const { return rules().steps(); }
    void setStepNum(int steps) { rules().setSteps(steps); }

    // The spin that has stopped, for the screen; good until the next one stops.

    int getStepNumStore() const { return rules().presentedSteps(); }
    void setStepNumStore(int steps) { rules().setPresentedSteps(steps); }
    const MatrixPos& getOnlyOneBonusPos() const { return rules().presentedBonusCell(); }
};
