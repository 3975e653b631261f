#pragma once

namespace engine {
class Node;
}

/// Says that the VIP room is open.
class VipRoomEnterTip {
public:
    static void open(engine::Node* parent, int tag = -1);
};
