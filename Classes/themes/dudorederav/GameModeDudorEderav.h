#pragma once

#include "themes/dudorederav/DudorEderavRules.h"
#include "themes/link/LinkGameMode.h"

/// DudorEderav's rules in play: the link round's game mode, which also runs the reels of the spin as long as
/// the rules say (long after the choice in free spins and after a bought repeat, then back to normal).
class GameModeDudorEderav : public LinkGameMode<DudorEderavRules> {
public:
    /// The reels' runs of the normal spin and of its long form.
    static constexpr int kNormalRuns = 2;
    static constexpr int kNormalEffectRuns = 12;
    static constexpr int kLongRuns = 30;
    static constexpr int kLongEffectRuns = 40;

    void operatNextSpinInfo() override;
};
