#include "tournaments/TournamentRecordRank.h"

TournamentRecordRank* TournamentRecordRank::create(engine::Node* /*owner*/, int /*id*/) {
    // TODO(tournaments)
    return nullptr;
}
