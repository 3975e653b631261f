#pragma once

#include <algorithm>
#include <array>

/// The machine's board walk: three throws of a die along a path of nineteen cells, from the start (cell 0) to
/// cell 18. Each throw adds the value of the cell it lands on; cells 1 and 14 open the box pick instead, six
/// boxes hiding 1, 1, 2, 2, 4 and 4 of which the player opens three. The points pay the total bet each.
namespace DazovBonusRules {

inline constexpr int kThrows = 3;
inline constexpr int kDieFaces = 6;
inline constexpr std::array kCells{0, 0, 1, 2, 2, 1, 1, 4, 3, 2, 6, 2, 3, 2, 0, 5, 3, 4, 10};
inline constexpr int kLastCell = static_cast<int>(kCells.size()) - 1;
inline constexpr std::array kBoxPickCells{1, 14};
inline constexpr std::array kStarCells{7, 10, 18};
/// From this cell on the figure walks facing the other way.
inline constexpr int kTurnCell = 10;
inline constexpr std::array kBoxes{1, 1, 2, 2, 4, 4};
inline constexpr int kBoxPicks = 3;

constexpr bool opensBoxPick(int cell) {
    return std::ranges::find(kBoxPickCells, cell) != kBoxPickCells.end();
}
constexpr bool isStar(int cell) {
    return std::ranges::find(kStarCells, cell) != kStarCells.end();
}
/// What a landing on the cell adds to the points, before a box pick's.
constexpr int valueOf(int cell) {
    return cell >= 0 && cell <= kLastCell ? kCells[static_cast<std::size_t>(cell)] : 0;
}

} // namespace DazovBonusRules
