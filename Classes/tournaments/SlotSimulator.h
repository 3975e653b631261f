#pragma once

#include <array>
#include <cstdint>

/// The robots' slot machine: one weighted draw gives a spin's win. It returns about 94.8 % of the bet.
class SlotSimulator {
public:
    /// What the robots at the first places reached, summed over many cycles.
    struct Study {
        static constexpr int kPlaces = 150;
        std::array<std::int64_t, kPlaces> scores{};
        std::array<int, kPlaces> ticks{};
    };

    static std::int64_t spin(std::int64_t bet);

    // For tuning the tournament table; the game calls neither.

    /// The milliseconds that 200,000 spins take.
    static std::int64_t slotGameTest();
    /// Plays the table's first tournament out, again and again.
    static Study simulatorTournament(int cycles = 1000);
};
