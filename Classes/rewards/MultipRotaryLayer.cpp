#include "rewards/MultipRotaryLayer.h"

engine::Scene* MultipRotaryLayer::createScene() {
    // TODO(rewards)
    return nullptr;
}
