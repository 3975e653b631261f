#pragma once

#include "engine/scene/Node.h"

/// Asks whether to give up a prize. It centres itself on the window.
class TournamentTipLeave : public engine::Node {
public:
    static TournamentTipLeave* create(engine::Node* owner, int id);
};
