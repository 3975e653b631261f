#pragma once

namespace engine {
class Node;
}

/// Offers coins for watching a video.
class LuckyVideoLayer {
public:
    static void open(engine::Node* parent, int tag = -1);
};
