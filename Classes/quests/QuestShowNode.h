#pragma once

#include "engine/scene/Node.h"

/// The quest's tasks on the machine screen.
class QuestShowNode : public engine::Node {
public:
    static QuestShowNode* create(engine::Node* owner);
};
