#pragma once

#include "engine/scene/Layer.h"

/// Drags one node along one direction with the finger, lets it coast after release, keeps it within its
/// extent, and brings the child nearest the middle of the screen to the middle. It draws only inside its view
/// rectangle, and the VIP room finds its strip where it was left.
class OldXJScrollViewLayer : public engine::Layer {
public:
    enum class TAG_Direction { Horizontal = 0, Vertical = 1 };
    /// The finger may pull the node this far beyond either end; released, it rests within.
    static constexpr float kOverPull = 100;
    static constexpr float kFriction = 0.9f;
    /// The snap waits for the node to slow below this, and stops within this of the middle.
    static constexpr float kSnapSpeed = 10;
    static constexpr float kSnapTolerance = 10;
    static constexpr float kSnapStep = 0.2f;
    static constexpr float kSnapInterval = 0.01f;

    bool init() override;

    /// The node becomes a child with that z-order and tag; null is ignored.
    void setContainer(engine::Node* node, int z, TAG_Direction direction);
    engine::Node* container() const { return m_container; }
    void setScrollLayerWidth(float width);
    void setScrollLayerHeight(float height);
    void setTouchScale(float scale) { m_touchScale = scale; }
    void setScrollViewRect(float x, float y, float width, float height) {
        m_viewRect = {x, y, width, height};
    }
    void setContainerPos(engine::Vec2 position);
    engine::Vec2 velocity() const { return m_velocity; }

    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer& renderer, const engine::DrawState& parent) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void scrollingBuffer();
    void UpdateContainerPos();
    float along(engine::Vec2 point) const;
    engine::Vec2 withAlong(engine::Vec2 point, float value) const;
    float extentAlong() const;

    engine::WeakPtr<engine::Node> m_container;
    engine::Vec2 m_lastTouch;
    engine::Vec2 m_velocity;
    TAG_Direction m_direction = TAG_Direction::Horizontal;
    bool m_dragging = false;
    engine::Size m_extent;
    float m_touchScale = 2.0f;
    engine::Rect m_viewRect{0, 50, 1376, 700};
    engine::WeakPtr<engine::Node> m_snapNode;
    float m_snapDistance = 0;
};
