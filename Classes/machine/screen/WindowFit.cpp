#include "machine/screen/WindowFit.h"

#include "engine/scene/DrawnArea.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace machine {

void fitBesideTheReels(engine::Node& figure, KeptInPlace kept) {
    constexpr float kMargin = 4; // Between the figure and the window's edge.
    const std::optional<engine::Rect> drawn = engine::drawnArea(&figure);
    const engine::Node* parent = figure.parent();
    if (!drawn || !parent || drawn->size.width <= 0) {
        return;
    }
    const float window = engine::visibleSize().width;
    const bool atTheRight = drawn->center().x > window / 2;
    const float room = atTheRight ? window - kMargin - drawn->minX() : drawn->maxX() - kMargin;
    if (room >= drawn->size.width) {
        return;
    }
    const float shrink = std::max(room, 0.0f) / drawn->size.width;
    const float keptY = kept == KeptInPlace::Top ? drawn->maxY() : drawn->minY();
    const engine::Vec2 pin = parent->toLocal({atTheRight ? drawn->minX() : drawn->maxX(), keptY});
    figure.setScale(figure.scaleX() * shrink, figure.scaleY() * shrink);
    figure.setPosition(pin + (figure.position() - pin) * shrink);
}

} // namespace machine
