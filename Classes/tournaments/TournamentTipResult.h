#pragma once

#include "engine/scene/Node.h"

/// The prize of a finished tournament. It centres itself on the window.
class TournamentTipResult : public engine::Node {
public:
    static TournamentTipResult* create(engine::Node* owner, int id);
    void setisGameLayer(bool onMachine);
};
