#include "machine/freespins/BonusCollectLeaveLayer.h"

BonusCollectLeaveLayer* BonusCollectLeaveLayer::create(engine::Node* /*owner*/) {
    // TODO(machine/freespins)
    return nullptr;
}

void BonusCollectLeaveLayer::showLayerAction() {
    // TODO(machine/freespins)
}
