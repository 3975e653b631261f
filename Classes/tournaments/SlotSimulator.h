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
    /// The win of `count` spins of the bet. A few are drawn one by one, as `spin` draws them; more are drawn
    /// at once, as many of them in each bucket as chance puts there, so that a robot catching up on a whole
    /// cycle costs no more than one catching up on a minute, and wins as much as it would have spin by spin.
    static std::int64_t spins(std::int64_t bet, std::int64_t count);
    /// Up to this many spins, `spins` draws each on its own.
    static constexpr std::int64_t kSpinsDrawnOneByOne = 8;

    // For tuning the tournament table; the game calls neither.

    /// The milliseconds that 200,000 spins take.
    static std::int64_t slotGameTest();
    /// Plays the table's first tournament out, again and again.
    static Study simulatorTournament(int cycles = 1000);
};
