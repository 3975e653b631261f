#pragma once

#include "engine/scene/Layer.h"

/// An invisible shield: while it is on stage nothing else takes a touch.
class SwallowTouchLayer : public engine::Layer {
public:
    /// The tag of a shield that waits for a server's or the store's answer.
    static constexpr int kTag = 678;

    /// Adds a shield to `parent`, and takes the first one with that tag away again. A null parent is ignored.
    static SwallowTouchLayer* raise(engine::Node* parent, int zOrder = 0, int tag = kTag);
    static void lift(engine::Node* parent, int tag = kTag);

    bool init() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }
};
