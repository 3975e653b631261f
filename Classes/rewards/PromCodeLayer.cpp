#include "rewards/PromCodeLayer.h"

void PromCodeLayer::open(engine::Node* /*parent*/) {
    // TODO(rewards)
}
