#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <limits>

namespace pictures {

/// The lowest edge, in the world, of the pictures that show under a node: where a big wild laid over a
/// reel must reach below the foot of the reel's own lowest symbol, whose caption would show beneath it.
inline float shownFoot(const engine::Node& node) {
    float lowest = std::numeric_limits<float>::max();
    const auto visit = [&lowest](const auto& self, const engine::Node& shown) -> void {
        if (!shown.isVisible()) {
            return;
        }
        if (dynamic_cast<const engine::Sprite*>(&shown) && shown.worldBounds().size.width > 0) {
            lowest = std::min(lowest, shown.worldBounds().origin.y);
        }
        for (const auto& child : shown.children()) {
            self(self, *child);
        }
    };
    visit(visit, node);
    return lowest;
}

} // namespace pictures
