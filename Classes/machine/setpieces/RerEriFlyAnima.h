#pragma once

#include "engine/scene/Node.h"

/// A figure that flies across the window.
class RerEriFlyAnima : public engine::Node {
public:
    static RerEriFlyAnima* create(engine::Node* owner);
};
