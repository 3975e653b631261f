#include "tournaments/TournamentTipLeave.h"

TournamentTipLeave* TournamentTipLeave::create(engine::Node* /*owner*/, int /*id*/) {
    // TODO(tournaments)
    return nullptr;
}
