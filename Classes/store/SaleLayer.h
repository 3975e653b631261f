#pragma once

namespace engine {
class Node;
}

/// The paged sale popup.
class SaleLayer {
public:
    static void open(engine::Node* parent);
};
