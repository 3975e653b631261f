#include "quests/CollectActivityLayer.h"

engine::Scene* CollectActivityLayer::createScene() {
    // TODO(quests)
    return nullptr;
}
