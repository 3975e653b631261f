#pragma once

namespace engine {
class Node;
}

/// The piggy bank, and the offer to break it.
class PiggyBank {
public:
    static void open(engine::Node* parent);
};
