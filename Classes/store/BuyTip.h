#pragma once

namespace engine {
class Node;
}

/// The receipt of a purchase.
class BuyTip {
public:
    static void open(engine::Node* parent, int type);
};
