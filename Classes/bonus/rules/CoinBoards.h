#pragma once

#include "bonus/rules/CoinRounds.h"

/// The prizes of the coin-level games, in total bets by level: their screens pay them, and the
/// return-to-player run plays them.
namespace CoinBoards {

using Multipliers = std::array<int, CoinLevelRound::kLevels>;

inline constexpr Multipliers kIndia{2, 4, 6, 7, 10};
inline constexpr Multipliers kWolf{4, 6, 8, 9, 12};
inline constexpr Multipliers kTerracotta{4, 5, 6, 7, 8};

} // namespace CoinBoards
