#pragma once

namespace engine {
class Node;
}

/// The gift-code box.
class PromCodeLayer {
public:
    static void open(engine::Node* parent);
};
