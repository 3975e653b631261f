#pragma once

#include "engine/scene/Node.h"

/// The end of a tournament without a prize. It centres itself on the window.
class TournamentTipNoRank : public engine::Node {
public:
    static TournamentTipNoRank* create(engine::Node* owner, int id);
};
