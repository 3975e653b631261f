#pragma once

#include <array>

/// The machine's bonus game shuffles its cards and pays those above the first 0, in total bets.
namespace RereriNewBonusRules {

inline constexpr std::array kCards{10, 5, 0, 0, 5, 3, 3, 2};

} // namespace RereriNewBonusRules
