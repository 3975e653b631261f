#include "minigames/ActivityLayer.h"

engine::Scene* ActivityLayer::createScene() {
    // TODO(minigames)
    return nullptr;
}
