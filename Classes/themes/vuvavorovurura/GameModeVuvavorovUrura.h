#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/vuvavorovurura/VuvavorovUruraRules.h"

/// VuvavorovUrura's rules in play: `VuvavorovUruraRules` over the game's spin. A reload of the outcome
/// control's schedules starts a new cycle, and reward spins hold an owed big win back.
class GameModeVuvavorovUrura : public GameModeWith<VuvavorovUruraRules> {
public:
    void operatNextSpinInfo() override;
    /// Nothing is kept for the screen beyond what the rules hold until the next spin.
    void preStoreEffectDate() override {}

    /// The offer for the free spins left, or for those that the spin on show awards when none is left.
    std::int64_t adjustRewardCoinPro();
};
