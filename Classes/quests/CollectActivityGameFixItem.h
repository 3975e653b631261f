#pragma once

#include "engine/scene/Node.h"

/// The collect event's counter on the machine screen.
class CollectActivityGameFixItem : public engine::Node {
public:
    static CollectActivityGameFixItem* create(engine::Node* owner);
};
