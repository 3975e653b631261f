#pragma once

#include <array>

/// The machine's bonus game reshuffles its board, which keeps its order from one game to the next, and pays
/// the first three values, in bets per line.
namespace VezedurBonusRules {

inline constexpr int kPaid = 3;
inline constexpr std::array kBoard{40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105, 110};

} // namespace VezedurBonusRules
