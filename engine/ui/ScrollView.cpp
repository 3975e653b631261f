/*
 * Moves a container behind a clipping window by finger, by glide and by timed scroll. Each of
 * these ends in `moveContent`, which places the container, then runs `didScroll` and the scroll
 * callback. A touch first stops whatever motion is under way, its moves set the velocity, and its
 * end schedules `glide`, which slows frame by frame and springs back to the limits through
 * `scrollTo`.
 */
#include "engine/ui/ScrollView.h"

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Menu.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kScrollActionTag = -0x5c01;
/// The share of its speed that a glide keeps each frame, within the limits and past them.
constexpr float kGlideKeep = 0.95f;
constexpr float kOverscrollKeep = 0.5f;
/// Points a frame.
constexpr float kRestSpeed = 0.5f;
/// Past the limits the content follows the finger by this share.
constexpr float kOverscrollDrag = 0.4f;

} // namespace

ScrollView::ScrollView(Size viewSize, Direction direction) : m_direction(direction) {
    Node::setSize(viewSize);
    setContainer(create<Node>());
    // The container must be in place first, as `setContentSize` writes straight to it.
    setContentSize(viewSize);
    enableTouches(0, false);
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == m_container) {
        return;
    }
    removeChild(m_container);
    m_container = container;
    // With the anchor at zero the container's position is its bottom left corner, which the offset
    // arithmetic relies on.
    container->setAnchor({});
    addChild(container);
}

// In a view 100 high, content 300 high gives a lowest y of -200, while content 60 high gives 40,
// which lifts it to the top.
Vec2 ScrollView::minOffset() const {
    const Size content = m_container->bounds().size;
    return {std::min(0.0f, width() - content.width), height() - content.height};
}

// For short content this equals the minimum, so y has a single resting place; it also keeps low
// from exceeding high, which `std::clamp` requires.
Vec2 ScrollView::maxOffset() const {
    return {0, std::max(0.0f, minOffset().y)};
}

// An axis that the direction does not scroll passes through unchanged, so it never counts as
// overscrolled.
Vec2 ScrollView::clamped(Vec2 offset) const {
    const Vec2 low = minOffset();
    const Vec2 high = maxOffset();
    const Vec2 within{std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
    return {m_direction == Direction::Vertical ? offset.x : within.x,
            m_direction == Direction::Horizontal ? offset.y : within.y};
}

Vec2 ScrollView::alongDirection(Vec2 step) const {
    return {m_direction == Direction::Vertical ? 0 : step.x,
            m_direction == Direction::Horizontal ? 0 : step.y};
}

void ScrollView::setOffset(Vec2 offset) {
    stopMoving();
    moveContent(offset);
}

void ScrollView::scrollTo(Vec2 target, float seconds) {
    stopMoving();
    const auto step = [this, from = offset(), target](float t) {
        // The last step takes the target itself rather than a mix that may be rounded, so exact
        // comparisons with the limits hold afterwards.
        moveContent(t == 1 ? target : mix(from, target, t));
    };
    run(act::eased(Ease::SineOut, act::tween(seconds, step)), kScrollActionTag);
}

void ScrollView::moveContent(Vec2 offset) {
    m_container->setPosition(m_bounces ? offset : clamped(offset));
    didScroll();
    if (m_onScroll) {
        m_onScroll();
    }
}

void ScrollView::stopMoving() {
    unschedule(&ScrollView::glide);
    stopAction(kScrollActionTag);
    m_velocity = {};
}

// At 10 points a frame within the limits, the speed falls below the rest speed after 59 frames;
// past them it halves each frame. `rest` is taken before `stopMoving` and is where the content
// springs back to.
void ScrollView::glide() {
    moveContent(offset() + m_velocity);
    const Vec2 rest = clamped(offset());
    m_velocity = m_velocity * (rest == offset() ? kGlideKeep : kOverscrollKeep);
    if (m_velocity.length() < kRestSpeed) {
        stopMoving();
        if (rest != offset()) {
            scrollTo(rest);
        }
    }
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location) || !isReachable(*this, touch.location)) {
        return false;
    }
    stopMoving();
    m_touching = true;
    m_dragged = false;
    m_lastTouch = touch.location;
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    // `m_lastTouch` stays at the starting point until the threshold is passed, so slow small steps
    // add up to a drag.
    if (!m_touching || (!m_dragged && touch.location.distanceTo(m_lastTouch) <= kDragThreshold)) {
        return;
    }
    m_dragged = true;
    m_velocity = alongDirection(toLocal(touch.location) - toLocal(m_lastTouch));
    m_lastTouch = touch.location;
    // Judged before the move: once past a limit, 10 points of finger travel shift the content by
    // 4.
    const bool overscrolled = clamped(offset()) != offset();
    moveContent(offset() + m_velocity * (overscrolled ? kOverscrollDrag : 1));
}

void ScrollView::onTouchEnded(const Touch&) {
    if (std::exchange(m_touching, false)) {
        // A tap glides too, at zero velocity: the first frame stops it and returns content that
        // was caught past its limits.
        schedule(&ScrollView::glide);
    }
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    // The qualified call keeps a subclass's `onTouchEnded` from running, so a cancelled touch does
    // not count as a tap in `TableView`.
    ScrollView::onTouchEnded(touch);
}

void ScrollView::visit(Renderer& renderer, const DrawState& parent) {
    if (!m_clips || !isVisible()) {
        Node::visit(renderer, parent);
        return;
    }
    const DrawState state = drawState(parent);
    renderer.pushScissor(state.transform.apply(Rect{{}, size()}));
    drawTree(renderer, state);
    renderer.popScissor();
}

} // namespace engine
