#pragma once

namespace engine {
class Node;
}

/// The tip on the first visit to a gem machine.
class VipDiamondTip {
public:
    static void open(engine::Node* parent);
};
