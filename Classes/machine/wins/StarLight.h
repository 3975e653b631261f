#pragma once

#include "engine/scene/Node.h"

/// The stars that a machine's largest win has earned.
class StarLight : public engine::Node {
public:
    void updateStarLight();
};
