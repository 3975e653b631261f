#pragma once

namespace engine {
class Node;
}

/// The offer to remove ads.
class RemoveADSBuy {
public:
    static void open(engine::Node* parent);
};
