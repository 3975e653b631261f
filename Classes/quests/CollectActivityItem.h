#pragma once

#include "engine/scene/Node.h"

/// An item of the collect event that a spin has found.
class CollectActivityItem : public engine::Node {
public:
    static CollectActivityItem* create(engine::Node* owner);
    void playMoveAnima();
};
