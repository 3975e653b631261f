#include "tournaments/TournamentTipNoRank.h"

TournamentTipNoRank* TournamentTipNoRank::create(engine::Node* /*owner*/, int /*id*/) {
    // TODO(tournaments)
    return nullptr;
}
