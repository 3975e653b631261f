#pragma once

#include <cstdint>

/// The bet of the spin that won a bonus game, which every prize is a multiple of.
struct BonusStake {
    std::int64_t betPerLine = 0;
    int lines = 0;

    std::int64_t totalBet() const { return betPerLine * lines; }
};
