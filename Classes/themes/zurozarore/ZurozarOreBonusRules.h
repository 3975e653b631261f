#pragma once

#include <array>

/// The machine's bonus game rolls from 100 for a multiplier of the total bet: the first band that the roll
/// falls below.
namespace ZurozarOreBonusRules {

struct Band {
    int below;
    int multiplier;
};

inline constexpr int kRoll = 100;
inline constexpr std::array<Band, 3> kBands{{{3, 20}, {19, 15}, {kRoll, 10}}};

} // namespace ZurozarOreBonusRules
