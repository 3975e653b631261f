#pragma once

#include <array>

/// The machine's board walk: three rolls of a die along eighteen cells. A cell pays its value in total bets;
/// an empty one shuffles the bag, which is kept for the game, and pays its first three.
namespace DazovBonusRules {

inline constexpr int kRolls = 3;
inline constexpr int kDieFaces = 6;
inline constexpr std::array kCells{0, 1, 2, 2, 1, 1, 4, 3, 2, 6, 2, 3, 2, 0, 5, 3, 4, 10};
inline constexpr std::array kBag{1, 1, 2, 2, 4, 4};
inline constexpr int kBagDraws = 3;

} // namespace DazovBonusRules
