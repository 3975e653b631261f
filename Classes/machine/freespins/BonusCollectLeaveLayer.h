#pragma once

#include "engine/scene/Node.h"

/// Asks whether to leave collected bonus items behind.
class BonusCollectLeaveLayer : public engine::Node {
public:
    static BonusCollectLeaveLayer* create(engine::Node* owner);
    void showLayerAction();
};
