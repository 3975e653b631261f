#pragma once

namespace engine {
class Node;
}

/// Compares the local progress with a restored one, and lets the player keep either.
class ContrastDataLayer {
public:
    static void open(engine::Node* parent);
};
