#include "tournaments/TournamentTipResult.h"

TournamentTipResult* TournamentTipResult::create(engine::Node* /*owner*/, int /*id*/) {
    // TODO(tournaments)
    return nullptr;
}

void TournamentTipResult::setisGameLayer(bool /*onMachine*/) {
    // TODO(tournaments)
}
