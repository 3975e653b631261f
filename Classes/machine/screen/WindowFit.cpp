#include "machine/screen/WindowFit.h"

#include "engine/scene/DrawnArea.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <string_view>

namespace machine {

std::optional<engine::Rect> frameAsDrawn(const engine::Node* frame) {
    static constexpr std::string_view kCabinetName = "machine_cabinet";
    static constexpr std::string_view kPostName = "machine_post";
    std::optional<engine::Rect> box = frame ? engine::drawnArea(frame) : std::nullopt;
    if (!frame || !frame->parent()) {
        return box;
    }
    for (const auto& part : frame->parent()->children()) {
        if (part->name() != kCabinetName && part->name() != kPostName) {
            continue;
        }
        if (const auto area = engine::drawnArea(part.get())) {
            if (!box) {
                box = area;
                continue;
            }
            const float left = std::min(box->minX(), area->minX());
            const float bottom = std::min(box->minY(), area->minY());
            box = engine::Rect{left, bottom, std::max(box->maxX(), area->maxX()) - left,
                               std::max(box->maxY(), area->maxY()) - bottom};
        }
    }
    return box;
}

namespace {

constexpr float kMargin = 4; // Between a figure and the window's edge.
// For the room at the right a figure gives up no more than a quarter of its size, and none of what the window
// leaves it: a narrow window has not the room beside the frame for both.
constexpr float kLeastForTheRoom = 0.75f;

/// Scales the figure by `shrink` about the point `from` of its parent's world, which goes to `to`.
void shrinkOnto(engine::Node& figure, float shrink, engine::Vec2 from, engine::Vec2 to) {
    const engine::Node* parent = figure.parent();
    const engine::Vec2 pin = parent->toLocal(from);
    const engine::Vec2 pinned = parent->toLocal(to);
    figure.setScale(figure.scaleX() * shrink, figure.scaleY() * shrink);
    figure.setPosition(pinned + (figure.position() - pin) * shrink);
}

} // namespace

void fitRunningUnderTheFrame(engine::Node& figure, const engine::Rect& frame, float roomAtTheRight) {
    const std::optional<engine::Rect> drawn = engine::drawnArea(&figure);
    if (!drawn || !figure.parent() || drawn->size.width <= 0) {
        return;
    }
    const float window = engine::visibleSize().width;
    const bool atTheRight = drawn->center().x > window / 2;
    const float edge = atTheRight ? frame.maxX() : frame.minX();
    const float under = atTheRight ? edge - drawn->minX() : drawn->maxX() - edge;
    const float shown = drawn->size.width - under;
    const float inWindow = std::max(atTheRight ? window - kMargin - edge : edge - kMargin, 0.0f);
    const float room = atTheRight
                           ? std::min(inWindow, std::max(inWindow - roomAtTheRight, kLeastForTheRoom * shown))
                           : inWindow;
    if (under <= 0 || shown <= 0 || room >= shown) {
        return;
    }
    const float shrink = room / shown;
    const float nearX = atTheRight ? drawn->minX() : drawn->maxX();
    const float keptUnder = under * shrink;
    shrinkOnto(figure, shrink, {nearX, drawn->minY()},
               {atTheRight ? edge - keptUnder : edge + keptUnder, drawn->minY()});
}

float fitBesideTheReels(engine::Node& figure, KeptInPlace kept, float behindTheFrame, float roomAtTheRight) {
    const std::optional<engine::Rect> drawn = engine::drawnArea(&figure);
    const engine::Node* parent = figure.parent();
    if (!drawn || !parent || drawn->size.width <= 0) {
        return 1;
    }
    const float window = engine::visibleSize().width;
    const bool atTheRight = drawn->center().x > window / 2;
    const float width = drawn->size.width;
    const float inWindow =
        std::max(atTheRight ? window - kMargin - drawn->minX() : drawn->maxX() - kMargin, 0.0f);
    const float room = atTheRight
                           ? std::min(inWindow, std::max(inWindow - roomAtTheRight, kLeastForTheRoom * width))
                           : inWindow;
    if (room >= width) {
        return 1;
    }
    // What it may hide behind the frame leaves less of it to show in the room, and so less to shrink.
    const float shown = (1 - std::clamp(behindTheFrame, 0.0f, 0.9f)) * width;
    const float shrink = std::min(room / shown, 1.0f);
    const float behind = width * shrink - room; // How far its near edge then goes behind the frame.
    const float keptY = kept == KeptInPlace::Top ? drawn->maxY() : drawn->minY();
    const float nearX = atTheRight ? drawn->minX() : drawn->maxX();
    shrinkOnto(figure, shrink, {nearX, keptY}, {atTheRight ? nearX - behind : nearX + behind, keptY});
    return shrink;
}

void shrinkBesideTheReels(engine::Node& figure, float shrink, KeptInPlace kept) {
    const std::optional<engine::Rect> drawn = engine::drawnArea(&figure);
    if (!drawn || !figure.parent() || shrink >= 1 || shrink <= 0) {
        return;
    }
    const bool atTheRight = drawn->center().x > engine::visibleSize().width / 2;
    const engine::Vec2 pin{atTheRight ? drawn->minX() : drawn->maxX(),
                           kept == KeptInPlace::Top ? drawn->maxY() : drawn->minY()};
    shrinkOnto(figure, shrink, pin, pin);
}

} // namespace machine
