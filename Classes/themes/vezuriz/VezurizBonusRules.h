#pragma once

#include <array>

/// The machine's bonus game draws one multiplier of the total bet.
namespace VezurizBonusRules {

inline constexpr std::array kMultipliers{3, 5, 7, 9, 12, 15};

} // namespace VezurizBonusRules
