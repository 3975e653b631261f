#pragma once

namespace engine {
class Node;
}

/// The limited-time sale.
class LimitTimeSaleLayer {
public:
    static void open(engine::Node* parent);
};
