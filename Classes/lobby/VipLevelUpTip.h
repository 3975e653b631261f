#pragma once

namespace engine {
class Node;
}

/// Says that the VIP level rose.
class VipLevelUpTip {
public:
    static void open(engine::Node* parent, int tag = -1);
};
