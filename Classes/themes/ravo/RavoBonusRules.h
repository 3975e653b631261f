#pragma once

/// The machine's bonus game catches nine coins, each of 10 to 80 bets per line in steps of 5.
namespace RavoBonusRules {

inline constexpr int kCatches = 9;
inline constexpr int kLowest = 10;
inline constexpr int kStep = 5;
inline constexpr int kValues = 15;

} // namespace RavoBonusRules
