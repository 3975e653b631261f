#pragma once

#include "outcome/SpinRules.h"

/// NilequeenPlus's rules: wilds double the lines they win on, each of them. Outside free spins at most one
/// wild stays in the grid, the first from the left. In free spins every win of the n-th free spin is
/// multiplied by n as well, up to 7, and each free spin shows its multiplier.
class NilequeenPlusRules : public SpinRules {
public:
    /// The free spin's multiplier, shown over the reels.
    static constexpr auto kMultiplier = EFFECT_THEME_112;
    /// What each wild among a win's cells multiplies it by.
    static constexpr int kWildMultiplier = 2;
    /// The free spins' multiplier stops growing here.
    static constexpr int kHighestMultiplier = 7;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The multiplier of the free spin in hand; 0 outside free spins.
    int getFsDouble() const { return m_multiplier; }

private:
    int m_multiplier = 0;
};
