#pragma once

#include "engine/scene/Node.h"

/// The tournament's side panel on the machine screen.
class TournamentGameNode : public engine::Node {
public:
    static TournamentGameNode* create(engine::Node* owner);
    void btnClickeGameLayerNode();
};
