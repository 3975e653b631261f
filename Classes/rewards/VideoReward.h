#pragma once

#include "engine/scene/Node.h"

/// The reward of a watched video.
class VideoReward : public engine::Node {
public:
    static VideoReward* create(engine::Node* owner);
    void setLabCoin();
};
