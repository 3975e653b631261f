#pragma once

namespace engine {
class Node;
}

/// The offer that can be bought once.
class OneTimePurchaseLayer {
public:
    static void open(engine::Node* parent);
};
