/*
 * Joins a node's world bounds with those of its visible descendants, depth first. A hidden node
 * cuts off its whole branch; an empty one adds nothing itself, but its children still count.
 */
#include "engine/scene/DrawnArea.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

std::optional<Rect> drawnArea(const Node* node) {
    if (!node || !node->isVisible()) {
        return std::nullopt;
    }
    std::optional<Rect> area;
    const auto add = [&area](const Rect& more) {
        if (!area) {
            area = more;
            return;
        }
        // Spans 0 to 10 and 5 to 20 join as 0 to 20.
        const float left = std::min(area->minX(), more.minX());
        const float bottom = std::min(area->minY(), more.minY());
        area = Rect{left, bottom, std::max(area->maxX(), more.maxX()) - left,
                    std::max(area->maxY(), more.maxY()) - bottom};
    };
    if (!node->size().isEmpty()) {
        add(node->worldBounds());
    }
    for (const auto& child : node->children()) {
        if (const auto inner = drawnArea(child.get())) {
            add(*inner);
        }
    }
    return area;
}

} // namespace engine
