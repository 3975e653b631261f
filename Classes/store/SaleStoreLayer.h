#pragma once

namespace engine {
class Node;
}

/// The store's view of a downloaded sale.
class SaleStoreLayer {
public:
    static void open(engine::Node* parent);
};
