#include "rewards/SpecialPrivilegeLayer.h"

SpecialPrivilegeLayer* SpecialPrivilegeLayer::create(engine::Node* /*owner*/) {
    // TODO(rewards)
    return nullptr;
}
