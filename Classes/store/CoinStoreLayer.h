#pragma once

namespace engine {
class Node;
}

/// The coin and gem store.
class CoinStoreLayer {
public:
    static void open(engine::Node* parent);
};
