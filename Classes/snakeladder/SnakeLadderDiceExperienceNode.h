#pragma once

#include "engine/scene/Node.h"

/// The bar on the machine screen that fills towards the next die.
class SnakeLadderDiceExperienceNode : public engine::Node {
public:
    void beClicked();
};
