#pragma once

namespace engine {
class Random;
}

/// The tournaments' own source of chance: the robots that join, their bets and spins, and the pools' growth.
///
/// What a tournament draws is paced by the clock, not by the player: it ticks on the wall clock while the
/// game runs and catches up on the hours that it was closed, so the number of its draws depends on when the
/// game runs and how long a frame stalled. Drawn from the game's source, they would shift the reels, features
/// and rewards of every spin after them. This source is seeded from the game's when it is first used, without
/// taking a value from it, so a seeded game still repeats its tournaments wherever their clock repeats.
namespace TournamentChance {

engine::Random& source();

} // namespace TournamentChance
