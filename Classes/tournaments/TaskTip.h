#pragma once

#include "engine/scene/Node.h"

/// Announces a completed daily task, and pays it.
class TaskTip : public engine::Node {
public:
    static TaskTip* create(engine::Node* owner);
    void initUIByID(int task);
};
