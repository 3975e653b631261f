#pragma once

#include <array>
#include <vector>

namespace engine {
class Random;
}

/// The machine's pick bonus with lives: twelve items, whose results are drawn in order as the game opens.
/// Each pick is a step down a ladder of multipliers of the total bet, whose steps share their multipliers two
/// or three at a time, or a lost life; the third lost life ends the game with the multiplier that stands
/// then.
namespace ZurozarOreBonusRules {

inline constexpr int kItems = 12;
inline constexpr int kLives = 3;
inline constexpr int kStep = 1;
inline constexpr int kLifeLost = 0;
/// The multiplier at each step index, the game starting at the last and ending no lower than 1.
inline constexpr std::array kMultipliers{0, 5, 5, 5, 10, 10, 10, 15, 15, 20, 20};
inline constexpr int kFirstStep = static_cast<int>(kMultipliers.size()) - 1;
inline constexpr int kLastStep = 1;

/// The pick at which the third life is lost: the first band that a roll of 100 falls below.
struct Band {
    int below;
    int pick;
};
inline constexpr int kRoll = 100;
inline constexpr std::array<Band, 7> kBands{{{1, 3}, {3, 4}, {9, 5}, {19, 6}, {45, 7}, {87, 8}, {kRoll, 9}}};

/// The results of the twelve picks in order: before the pick that the roll chose, two lost lives among
/// steps; that pick loses the third; the rest are steps, which only the reveal shows.
std::vector<int> pickResults(engine::Random& random);

/// What the results pay when they are taken in order until the game ends: the multiplier that stands then.
int multiplierOf(const std::vector<int>& results);

} // namespace ZurozarOreBonusRules
