#pragma once

#include "util/Draw.h"

#include <array>
#include <cstdint>
#include <numeric>

/// The numbers of Vovaro's bonus game, which its scene and the return-to-player run both read: eight bottles
/// hide these values in random order, the player opens four, and wins the bet per line times their sum.
namespace VovaroBottles {

inline constexpr int kPicks = 4;
inline constexpr std::array kValues{50, 100, 150, 200, 200, 250, 300, 350};

/// The bottles' values, in the order of the bottles.
inline std::array<int, kValues.size()> deal() {
    std::array values = kValues;
    Draw::shuffle(values);
    return values;
}

/// What a player wins who opens the first bottles of a fresh deal: any four are alike to the player.
inline std::int64_t play(std::int64_t lineBet) {
    const auto values = deal();
    return lineBet * std::accumulate(values.begin(), values.begin() + kPicks, std::int64_t{0});
}

} // namespace VovaroBottles
