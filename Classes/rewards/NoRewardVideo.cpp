#include "rewards/NoRewardVideo.h"

void NoRewardVideo::open(engine::Node* /*parent*/) {
    // TODO(rewards)
}
