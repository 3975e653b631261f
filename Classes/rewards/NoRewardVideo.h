#pragma once

namespace engine {
class Node;
}

/// The notice that no video is available.
class NoRewardVideo {
public:
    static void open(engine::Node* parent);
};
