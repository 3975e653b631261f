#pragma once

#include "engine/scene/Node.h"

/// The machine screen's scratch-card button.
class ScratchCardNode : public engine::Node {
public:
    static ScratchCardNode* create(engine::Node* owner);
};
