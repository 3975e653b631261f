#pragma once

#include "engine/core/Random.h"
#include "engine/core/Registry.h"

#include <cstdint>

/// A source of chance apart from the game's, for what the clock rather than the player brings on: a
/// tournament's tick, a sale's new window, a cycle's end. How many such draws come, and when, hangs on when
/// the game runs and how long a frame stalled; drawn from the game's source, they would shift the reels,
/// features and rewards of every spin after them.
///
/// It is seeded when first used from two values that the game's source has yet to give, so that reading them
/// moves that source not at all and a seeded game still repeats these draws wherever their clock repeats. The
/// salt tells the streams apart: each its own, so that two first used at one moment draw apart.
template <std::uint64_t kSalt>
class ChanceApart : public engine::Random {
public:
    static engine::Random& get() { return engine::Registry::get<ChanceApart>(); }

    ChanceApart() : Random((std::uint64_t{engine::rng().peek(0)} << 32 | engine::rng().peek(1)) ^ kSalt) {}
};
