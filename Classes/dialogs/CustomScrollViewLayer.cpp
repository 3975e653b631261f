#include "dialogs/CustomScrollViewLayer.h"

#include "engine/render/Renderer.h"

namespace {

constexpr int kTouchPriority = 1;
constexpr float kOverscroll = 100;
/// What is left of the glide's speed after each frame.
constexpr float kFriction = 0.9f;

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
    // A finger that is put down holds the glide; lifted without a move, it lets the glide go on.
    unschedule(&CustomScrollViewLayer::glide);
    m_lastTouch = touch.location;
    m_touching = true;
    return true;
}

void CustomScrollViewLayer::onTouchMoved(const engine::Touch& touch) {
    if (!m_touching) {
        return;
    }
    const engine::Vec2 delta = touch.location - std::exchange(m_lastTouch, touch.location);
    m_velocity = delta * m_touchScale;
    const bool mayOverscroll = m_overscroll || m_direction == TAG_Direction::Vertical;
    moveBy({m_velocity.x, delta.y}, mayOverscroll ? kOverscroll : 0);
}

void CustomScrollViewLayer::onTouchEnded(const engine::Touch&) {
    if (std::exchange(m_touching, false)) {
        schedule(&CustomScrollViewLayer::glide);
    }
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
