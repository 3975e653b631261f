#include "rewards/VideoReward.h"

VideoReward* VideoReward::create(engine::Node* /*owner*/) {
    // TODO(rewards)
    return nullptr;
}

void VideoReward::setLabCoin() {
    // TODO(rewards)
}
