#pragma once

#include "state/AmountText.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <string>

/// RereriNew's pick bonus: eight cards hide these multipliers of the total bet. The player picks until a 0;
/// the multipliers picked before it are won, and a game won with nothing pays the bet once.
namespace RereriNewBonusRules {

inline constexpr std::array kCards{10, 5, 0, 0, 5, 3, 3, 2};
inline constexpr int kPicks = static_cast<int>(kCards.size());

/// What a game whose picks added to `total` pays at `bet`.
inline std::int64_t win(std::int64_t total, std::int64_t bet) {
    return total == 0 ? bet : total * bet;
}

/// A bet or a win as the board shows it: above a billion in millions ("1500M"), above a million in thousands
/// ("2500K"), else in full.
inline std::string shortAmount(std::uint64_t coins) {
    constexpr std::uint64_t kBillion = 1'000'000'000;
    constexpr std::uint64_t kMillion = 1'000'000;
    constexpr std::uint64_t kThousand = 1'000;
    if (coins > kBillion) {
        return fmt::format("{}M", coins / kMillion);
    }
    if (coins > kMillion) {
        return fmt::format("{}K", coins / kThousand);
    }
    return AmountText::changeNumToString(static_cast<std::int64_t>(coins));
}

} // namespace RereriNewBonusRules
