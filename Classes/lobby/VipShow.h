#pragma once

namespace engine {
class Node;
}

/// The benefits of the VIP levels.
class VipShow {
public:
    static void open(engine::Node* parent, int tag = -1);
};
