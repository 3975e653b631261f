#pragma once

namespace engine {
class Random;
}

/// The sources of chance of what the clock, not the player, brings on in this part of the game.
///
/// A tournament ticks on the wall clock while the game runs and catches up on the hours that it was closed; a
/// cycle ends at its hour and tells a player who won nothing with an offer; and which reminders of a lobby
/// visit are due hangs on how long ago each was shown. So how many of these draws come, and when, depends on
/// when the game runs and how long a frame stalled: each is a `ChanceApart` stream of its own.
namespace TournamentChance {

/// The robots that join, their bets and spins, and the pools' growth.
engine::Random& source();
/// The coin package offered when a tournament ends without a prize for the player.
engine::Random& noPrizeOffer();
/// How many reminders a lobby visit shows, and which of those due.
engine::Random& reminders();

} // namespace TournamentChance
