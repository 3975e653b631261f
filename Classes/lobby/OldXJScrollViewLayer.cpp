/*
 * Moves one container node with the finger and lets two scheduled callbacks finish the motion
 * after release. A drag sets the container's position and m_velocity; on release scrollingBuffer
 * keeps adding that velocity while shrinking it, and UpdateContainerPos steers the child nearest
 * mid-screen to the centre once the speed is low. Positions run from 0 at the start down to minus
 * the extent at the far end. The position is kept in the shared lobby state between onExit and
 * onEnter, so the container has to be set before the layer enters.
 */
#include "lobby/OldXJScrollViewLayer.h"

#include "dialogs/TouchWatch.h"
#include "engine/scene/Director.h"
#include "engine/scene/ScissorClip.h"
#include "lobby/LobbyServices.h"
#include "util/BaseUtil.h"

#include <cmath>

namespace {

constexpr float kFarAway = 10000;

engine::Vec2& savedPosition() {
    return lobby::gameState().lobby.vipRoomListPos;
}

} // namespace

bool OldXJScrollViewLayer::init() {
    m_viewRect = {0, 50, 1376, 700};
    return true;
}

void OldXJScrollViewLayer::setContainer(engine::Node* node, int z, TAG_Direction direction) {
    if (!node) {
        return;
    }
    m_direction = direction;
    // A node already held under this tag is dropped first, so a second call with the same z
    // replaces the strip.
    removeChildByTag(z);
    addChild(node, z, z);
    node->setAnchor({0, 0});
    m_container = node;
}

void OldXJScrollViewLayer::setScrollLayerWidth(float width) {
    // The extent is the distance the container can travel, not its size: a width of 3000 on a 1376
    // wide screen leaves 1624.
    m_extent.width = width - engine::director().visibleSize().width;
}

void OldXJScrollViewLayer::setScrollLayerHeight(float height) {
    m_extent.height = height - engine::director().visibleSize().height;
}

void OldXJScrollViewLayer::setContainerPos(engine::Vec2 position) {
    if (m_container) {
        m_container->setPosition(position);
    }
}

float OldXJScrollViewLayer::along(engine::Vec2 point) const {
    return m_direction == TAG_Direction::Horizontal ? point.x : point.y;
}

// The point is taken by value, so the coordinate across the direction comes back unchanged.
engine::Vec2 OldXJScrollViewLayer::withAlong(engine::Vec2 point, float value) const {
    (m_direction == TAG_Direction::Horizontal ? point.x : point.y) = value;
    return point;
}

float OldXJScrollViewLayer::extentAlong() const {
    return m_direction == TAG_Direction::Horizontal ? m_extent.width : m_extent.height;
}

void OldXJScrollViewLayer::onEnter() {
    // This overrides a position given through setContainerPos before entering.
    setContainerPos(savedPosition());
    enableTouches(lobby::kTouchPriority, false);
}

void OldXJScrollViewLayer::onExit() {
    unschedule(&OldXJScrollViewLayer::UpdateContainerPos);
    if (m_container) {
        savedPosition() = m_container->position();
    }
}

void OldXJScrollViewLayer::visit(engine::Renderer& renderer, const engine::DrawState& parent) {
    engine::visitClipped(*this, renderer, parent, m_viewRect);
}

bool OldXJScrollViewLayer::onTouchBegan(const engine::Touch& touch) {
    if (!m_viewRect.contains(toLocal(touch.location))) {
        return false;
    }
    // Behind a popup the strip stays where it is, whatever the popup lets through.
    if (const TouchWatch* watch = TouchWatch::of(*this); watch && watch->wasLetThrough(touch)) {
        return false;
    }
    m_lastTouch = touch.location;
    m_dragging = true;
    return true;
}

void OldXJScrollViewLayer::onTouchMoved(const engine::Touch& touch) {
    if (!m_dragging || !m_container) {
        return;
    }
    const engine::Vec2 step = touch.location - m_lastTouch;
    // Only a horizontal drag is scaled.
    const float scale = m_direction == TAG_Direction::Horizontal ? m_touchScale : 1.0f;
    // At -200, a horizontal step of -15 with a touch scale of 2 gives -230.
    const float moved = along(m_container->position()) + along(step) * scale;
    // With an extent of 1624 the finger can pull the container down to -1724, and up to 100 at the
    // other end.
    const float farthest = -(extentAlong() + kOverPull);
    const float pulled = moved >= kOverPull ? kOverPull : moved <= farthest ? farthest : moved;
    m_container->setPosition(withAlong(m_container->position(), pulled));
    m_lastTouch = touch.location;
    // The velocity is the last step alone, scaled on both axes, and it is spent per callback
    // rather than per second.
    m_velocity = step * m_touchScale;
}

void OldXJScrollViewLayer::onTouchEnded(const engine::Touch&) {
    if (!m_dragging) {
        return;
    }
    m_dragging = false;
    schedule(&OldXJScrollViewLayer::scrollingBuffer);
    schedule(&OldXJScrollViewLayer::UpdateContainerPos, kSnapInterval);
}

void OldXJScrollViewLayer::scrollingBuffer() {
    // A new drag ends the coasting here; otherwise it would go on moving the container under the
    // finger.
    if (m_dragging) {
        unschedule(&OldXJScrollViewLayer::scrollingBuffer);
        return;
    }
    if (m_container) {
        const float coasted = along(m_container->position()) + along(m_velocity);
        // Coasting has no over-pull, so a container released at 60 with no velocity is back at 0
        // on the first run.
        const float rested = coasted >= 0 ? 0 : coasted <= -extentAlong() ? -extentAlong() : coasted;
        m_container->setPosition(withAlong(m_container->position(), rested));
    }
    // From 30 the speed goes to 27, then 24.3, and drops below kSnapSpeed after eleven runs.
    m_velocity = m_velocity * kFriction;
}

void OldXJScrollViewLayer::UpdateContainerPos() {
    if (!m_container) {
        return;
    }
    const float centre = BaseUtil::screenW() * 0.5f;
    m_snapNode = nullptr;
    // The search starts afresh on each run, and a child this far away or farther is never chosen.
    m_snapDistance = kFarAway;
    for (engine::Node* child : m_container->childrenOf<engine::Node>()) {
        if (const float distance = std::abs(child->worldPosition().x - centre); distance < m_snapDistance) {
            m_snapDistance = distance;
            m_snapNode = child;
        }
    }
    if (!m_snapNode || std::abs(m_velocity.x) >= kSnapSpeed) {
        return;
    }
    // The snap works along x, whatever the direction.
    const float x = m_snapNode->worldPosition().x;
    if (m_velocity.x < 0.01f && x > centre - kSnapTolerance && x < centre + kSnapTolerance) {
        unschedule(&OldXJScrollViewLayer::UpdateContainerPos);
        m_snapDistance = 0;
        // Clearing the rest of the velocity keeps scrollingBuffer from pushing the centred child
        // away again.
        m_velocity.x = 0;
        return;
    }
    // Each run covers a fifth of what is left: 100 away moves by 20, then 80 away by 16, until the
    // child is within the tolerance.
    const float step = m_snapDistance * kSnapStep;
    m_container->setPosition(m_container->position() + engine::Vec2{x < centre ? step : -step, 0});
}
