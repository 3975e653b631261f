#pragma once

#include "engine/scene/Node.h"

/// The scratch card that a video earns.
class ScratchCardLayer : public engine::Node {
public:
    static ScratchCardLayer* create(engine::Node* owner);
    void updateScratchCardNumEffect();
};
