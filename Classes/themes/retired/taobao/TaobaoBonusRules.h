#pragma once

#include "util/Draw.h"

#include <array>
#include <cstdint>
#include <numeric>

/// The numbers of Taobao's pick bonus, which its scene and the return-to-player run both read: seven boxes
/// hide the values 1 to 7 in random order, the player opens three, and wins the total bet times their sum.
namespace TaobaoBoxes {

inline constexpr int kPicks = 3;
inline constexpr std::array kValues{1, 2, 3, 4, 5, 6, 7};

/// What a player wins who opens the first boxes of a fresh deal: any three are alike to the player.
inline std::int64_t play(std::int64_t totalBet) {
    std::array values = kValues;
    Draw::shuffle(values);
    return totalBet * std::accumulate(values.begin(), values.begin() + kPicks, std::int64_t{0});
}

} // namespace TaobaoBoxes
