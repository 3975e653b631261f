#pragma once

#include "engine/scene/Node.h"

/// Announces a new best place.
class TournamentRecordRank : public engine::Node {
public:
    static TournamentRecordRank* create(engine::Node* owner, int id);
};
