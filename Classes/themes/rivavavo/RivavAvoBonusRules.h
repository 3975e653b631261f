#pragma once

#include <array>

/// The machine's bonus game: pots are drawn from a bag of three of each kind, until one kind has shown three
/// times, which pays its multiplier of the total bet.
namespace RivavAvoBonusRules {

inline constexpr int kOfAKind = 3;
inline constexpr std::array kMultipliers{4, 8, 10, 15, 25};

} // namespace RivavAvoBonusRules
