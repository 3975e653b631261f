#include "lobby/NewWorldUnlockedLayer.h"

NewWorldUnlockedLayer* NewWorldUnlockedLayer::create(engine::Node*) {
    // TODO(lobby)
    return nullptr;
}
