#pragma once

#include "dialogs/CustomerLayer.h"

/// Announces a newly opened machine.
class NewWorldUnlockedLayer : public CustomerLayer {
public:
    static NewWorldUnlockedLayer* create(engine::Node* opener);
};
