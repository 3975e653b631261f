/*
 * Covers a parent node with a touch-taking layer; each lift removes one, so two raises under one
 * tag need two lifts.
 */
#include "dialogs/SwallowTouchLayer.h"

#include <limits>

SwallowTouchLayer* SwallowTouchLayer::raise(engine::Node* parent, int zOrder, int tag) {
    if (!parent) {
        return nullptr;
    }
    auto* shield = engine::create<SwallowTouchLayer>();
    parent->addChild(shield, zOrder, tag);
    return shield;
}

void SwallowTouchLayer::lift(engine::Node* parent, int tag) {
    if (parent) {
        parent->removeChildByTag(tag);
    }
}

bool SwallowTouchLayer::init() {
    // The smallest number is served first.
    enableTouches(std::numeric_limits<int>::min());
    return true;
}
