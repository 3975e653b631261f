#include "engine/scene/Row.h"

#include <cmath>

namespace engine {
namespace {

/// The room that `child` takes across the row: its width, scaled; none when it is hidden or has no width.
float roomOf(const Node& child) {
    return child.isVisible() ? child.width() * std::abs(child.scaleX()) : 0;
}

} // namespace

void Row::arrange() {
    float total = 0;
    int placed = 0;
    for (const auto& child : children()) {
        if (const float room = roomOf(*child); room > 0) {
            total += room;
            ++placed;
        }
    }
    if (placed == 0) {
        return;
    }
    float cursor = width() / 2 - (total + m_spacing * static_cast<float>(placed - 1)) / 2;
    for (const auto& child : children()) {
        const float room = roomOf(*child);
        if (room <= 0) {
            continue;
        }
        const float x = cursor + (child->ignoresAnchor() ? 0 : child->anchor().x * room);
        if (child->x() != x) {
            child->setX(x);
        }
        cursor += room + m_spacing;
    }
}

void Row::onEnter() {
    Node::onEnter();
    arrange();
    scheduleUpdate();
}

void Row::update(float /*dt*/) {
    arrange();
}

void Row::visit(Renderer& renderer, const DrawState& parent) {
    arrange();
    Node::visit(renderer, parent);
}

} // namespace engine
