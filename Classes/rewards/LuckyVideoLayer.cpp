#include "rewards/LuckyVideoLayer.h"

void LuckyVideoLayer::open(engine::Node*, int) {
    // TODO(rewards)
}
