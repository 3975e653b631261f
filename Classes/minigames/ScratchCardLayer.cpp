#include "minigames/ScratchCardLayer.h"

ScratchCardLayer* ScratchCardLayer::create(engine::Node* /*owner*/) {
    // TODO(minigames)
    return nullptr;
}

void ScratchCardLayer::updateScratchCardNumEffect() {
    // TODO(minigames)
}
