#pragma once

#include <array>
#include <vector>

/// The machine's bonus game: a card a stage. An end card keeps what was reached; any other card replaces it
/// with its value, and after the last stage the chest is added. In bets per line.
namespace SunBonusRules {

struct Card {
    int kind; ///< 0 ends the game.
    int value;
};

inline constexpr int kEnd = 0;
inline constexpr int kChest = 400;
/// The chest's multiplier is drawn from these.
inline constexpr std::array<int, 4> kChests{kChest, kChest, kChest, kChest};
inline const std::array<std::vector<Card>, 4> kStages{{{{1, 190}, {2, 40}, {2, 50}, {2, 45}, {2, 55}},
                                                       {{1, 140}, {2, 75}, {2, 65}, {kEnd, 0}},
                                                       {{2, 150}, {2, 90}, {kEnd, 0}},
                                                       {{2, 220}, {kEnd, 0}}}};

} // namespace SunBonusRules
