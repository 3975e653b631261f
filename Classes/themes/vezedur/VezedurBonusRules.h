#pragma once

#include "themes/pickboard/ChoiceTilesRules.h"

#include <array>

/// The machine's bonus game reshuffles its board, which keeps its order from one game to the next, and pays
/// the first three values, in bets per line.
namespace VezedurBonusRules {

inline constexpr int kPaid = 3;
inline constexpr std::array kBoard{40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105, 110};

/// The picks that the three rockets hide, in an order that each opening of the game shuffles and keeps.
inline constexpr std::array kRocketPicks{3, 4, 5};

/// The door game: the rockets' picks (in the order of the game's shuffle), then as many of the fifteen
/// values.
inline ChoiceTiles::Rules tileBoard(const std::array<int, 3>& rocketPicks) {
    return {.picks = {rocketPicks.begin(), rocketPicks.end()},
            .values = {{kBoard.begin(), kBoard.end()}},
            .deal = ChoiceTiles::Rules::Deal::TilesDrawPlaces};
}

} // namespace VezedurBonusRules
