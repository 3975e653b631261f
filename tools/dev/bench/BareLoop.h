// The least that a spin can be: a window drawn from five reel strips and priced over 30 lines, in plain code
// that keeps nothing of the game. Its rate is the processor's own pace, beside which the game's figures read:
// the budgets were set on a processor of a known pace, and a slower one reads every figure slower alike.
#pragma once

#include "engine/core/Random.h"

#include <array>
#include <cstdint>

namespace bareloop {

constexpr int kReels = 5;
constexpr int kRows = 3;
constexpr int kLines = 30;
constexpr int kStripLength = 32;
constexpr int kKinds = 10;
/// Stands for any kind on a line; a line of wilds alone pays as wilds.
constexpr std::uint8_t kWild = 0;

/// The rows that each reel shows, by reel.
using Window = std::array<std::array<std::uint8_t, kRows>, kReels>;

struct Machine {
    std::array<std::array<std::uint8_t, kStripLength>, kReels> strips{};
    /// The row of each reel that a line crosses.
    std::array<std::array<std::uint8_t, kReels>, kLines> lines{};
    /// What a line pays for a run of a kind, by the run's length.
    std::array<std::array<std::int32_t, kReels + 1>, kKinds> pays{};
};

/// Strips, lines and pays that never change, so that every run does the same work.
const Machine& plain();

/// Stops each reel at a place drawn from `random` and reads its rows from the strip, which wraps at its end.
void draw(const Machine& machine, engine::Random& random, Window& window);

/// What the lines pay: each for the run of one kind from its first reel, wilds standing for the kind.
std::int64_t price(const Machine& machine, const Window& window);

} // namespace bareloop
