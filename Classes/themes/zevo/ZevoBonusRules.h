#pragma once

#include <array>

/// The machine's bonus game draws one multiplier of the total bet.
namespace ZevoBonusRules {

inline constexpr std::array kMultipliers{12, 4, 8};

} // namespace ZevoBonusRules
