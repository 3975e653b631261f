#include "dialogs/CustomScrollViewLayer.h"

#include "dialogs/TouchWatch.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"

namespace {

constexpr int kTouchPriority = 1;
constexpr float kOverscroll = 100;
/// What is left of the glide's speed after each frame.
constexpr float kFriction = 0.9f;
/// The frames before a finger lifts over which its pace is taken.
constexpr std::int64_t kFlingFrames = 6;

/// Content that is smaller than the view has a negative range, and rests at 0.
float limited(float position, float range, float slack) {
    return std::clamp(position, -std::max(range, 0.0f) - slack, slack);
}

} // namespace

CustomScrollViewLayer* CustomScrollViewLayer::create(engine::Size contentSize) {
    return engine::create<CustomScrollViewLayer>(contentSize);
}

CustomScrollViewLayer::CustomScrollViewLayer(engine::Size contentSize) : m_contentSize(contentSize) {
    enableTouches(kTouchPriority, false);
}

void CustomScrollViewLayer::setContainer(engine::Node* container) {
    if (container) {
        m_container = container;
        addChild(container);
    }
}

void CustomScrollViewLayer::setContainerPos(engine::Vec2 position) {
    if (m_container) {
        m_container->setPosition(position);
    }
}

void CustomScrollViewLayer::setScrollLayerWidth(float width) {
    m_range.width = width - engine::visibleSize().width;
}

void CustomScrollViewLayer::setScrollLayerHeight(float height) {
    m_range.height = height - engine::visibleSize().height;
}

void CustomScrollViewLayer::setViewSize(engine::Size size) {
    m_range.width = m_contentSize.width - size.width;
}

void CustomScrollViewLayer::setScrollViewRect(float x, float y, float width, float height) {
    m_viewRect = {x, y, width, height};
}

engine::Rect CustomScrollViewLayer::scrollViewRect() const {
    engine::Rect shown = m_viewRect;
    const float end = std::min(shown.maxX(), engine::visibleSize().width - m_rightMargin);
    shown.size.width = std::max(0.0f, end - shown.minX());
    return shown;
}

void CustomScrollViewLayer::setRightMargin(float points) {
    m_rightMargin = std::max(0.0f, points);
    if (m_container && m_direction == TAG_Direction::Horizontal) {
        m_container->setX(limited(m_container->x(), m_range.width + m_rightMargin, 0));
        onScrolled(m_container->x());
    }
}

bool CustomScrollViewLayer::onTouchBegan(const engine::Touch& touch) {
    if (!scrollViewRect().contains(touch.location)) {
        return false;
    }
    // Behind a popup the list stays where it is, whatever the popup lets through.
    if (const TouchWatch* watch = TouchWatch::of(*this); watch && watch->wasLetThrough(touch)) {
        return false;
    }
    // A finger that is put down holds the glide; lifted without a move, it lets the glide go on.
    unschedule(&CustomScrollViewLayer::glide);
    m_lastTouch = touch.location;
    m_touching = true;
    m_steps.clear();
    m_moved = false;
    return true;
}

void CustomScrollViewLayer::onTouchMoved(const engine::Touch& touch) {
    if (!m_touching) {
        return;
    }
    const engine::Vec2 delta = touch.location - std::exchange(m_lastTouch, touch.location);
    m_velocity = delta * m_touchScale;
    m_moved = true;
    rememberStep(m_velocity);
    const bool mayOverscroll = m_overscroll || m_direction == TAG_Direction::Vertical;
    moveBy({m_velocity.x, delta.y}, mayOverscroll ? kOverscroll : 0);
}

void CustomScrollViewLayer::onTouchEnded(const engine::Touch&) {
    if (std::exchange(m_touching, false)) {
        // The glide starts at the last step, as always, but never faster than the finger's pace over its last
        // frames: a few long moves a second are a slow drag, and a finger held still before it lifts glides
        // not.
        if (const engine::Vec2 pace = flingSpeed(); m_moved && pace.length() < m_velocity.length()) {
            m_velocity = pace;
        }
        schedule(&CustomScrollViewLayer::glide);
    }
}

void CustomScrollViewLayer::rememberStep(engine::Vec2 step) {
    const std::int64_t frame = engine::Clock::get().frame();
    std::erase_if(m_steps, [frame](const Step& old) { return old.frame <= frame - kFlingFrames; });
    m_steps.push_back({frame, step});
}

engine::Vec2 CustomScrollViewLayer::flingSpeed() const {
    const std::int64_t frame = engine::Clock::get().frame();
    engine::Vec2 moved;
    std::int64_t first = frame;
    std::int64_t last = frame - kFlingFrames;
    for (const Step& step : m_steps) {
        if (step.frame > frame - kFlingFrames) {
            moved = moved + step.distance;
            first = std::min(first, step.frame);
            last = std::max(last, step.frame);
        }
    }
    if (last < first) {
        return {};
    }
    return moved * (1.0f / static_cast<float>(last - first + 1));
}

void CustomScrollViewLayer::glide() {
    moveBy(m_velocity, 0);
    m_velocity = m_velocity * kFriction;
}

void CustomScrollViewLayer::moveBy(engine::Vec2 step, float slack) {
    if (!m_container) {
        return;
    }
    if (m_direction == TAG_Direction::Horizontal) {
        m_container->setX(limited(m_container->x() + step.x, m_range.width + m_rightMargin, slack));
        onScrolled(m_container->x());
    } else if (m_direction == TAG_Direction::Vertical) {
        m_container->setY(limited(m_container->y() + step.y, m_range.height, slack));
    }
}

void CustomScrollViewLayer::visit(engine::Renderer& renderer, const engine::DrawState& parent) {
    renderer.pushScissor(scrollViewRect());
    Layer::visit(renderer, parent);
    renderer.popScissor();
}
