#pragma once

namespace engine {
class Node;
}

/// Sells an hour of repeating free-spin rounds.
class RespinBuyLayer {
public:
    static void open(engine::Node* parent, int appearType);
};
