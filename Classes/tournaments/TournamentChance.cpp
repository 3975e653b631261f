#include "tournaments/TournamentChance.h"

#include "engine/core/Random.h"
#include "engine/core/Registry.h"

namespace {

struct TournamentStream : engine::Random {
    // Two values that the game's source has yet to give make the seed: reading them moves it not at all.
    TournamentStream() : Random(std::uint64_t{engine::rng().peek(0)} << 32 | engine::rng().peek(1)) {}
};

} // namespace

namespace TournamentChance {

engine::Random& source() {
    return engine::Registry::get<TournamentStream>();
}

} // namespace TournamentChance
