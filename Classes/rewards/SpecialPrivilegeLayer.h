#pragma once

#include "engine/scene/Node.h"

/// The panel of the boosts that are running.
class SpecialPrivilegeLayer : public engine::Node {
public:
    static SpecialPrivilegeLayer* create(engine::Node* owner);
};
