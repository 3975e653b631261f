#pragma once

#include "engine/scene/Layer.h"

#include <cstdint>
#include <vector>

enum class TAG_Direction { Horizontal = 0, Vertical = 1 };

/// Moves one container inside a clipped view with drags and a fading glide. It does not swallow touches, and
/// is served after menus and popups. A container that was pulled past an end jumps back on release.
class CustomScrollViewLayer : public engine::Layer {
public:
    static CustomScrollViewLayer* create(engine::Size contentSize);

    explicit CustomScrollViewLayer(engine::Size contentSize = {});

    /// Adds the node as a child and scrolls it from now on. Null is ignored.
    void setContainer(engine::Node* container);
    engine::Node* container() const { return m_container; }
    void setContainerPos(engine::Vec2 position);

    /// The content's extent; the container may move by as much as that exceeds the window.
    void setScrollLayerWidth(float width);
    void setScrollLayerHeight(float height);
    /// The container may move by as much as the content is wider than this.
    void setViewSize(engine::Size size);
    /// Where touches are taken and drawing shows, in world points.
    void setScrollViewRect(float x, float y, float width, float height);
    /// That rectangle, ending at the window's right edge less the right margin.
    engine::Rect scrollViewRect() const;
    /// Points at the window's right edge that the view leaves to something standing there: it draws and takes
    /// touches only to their left, and scrolls that much further, so that the content's end still comes into
    /// view. 0 at first.
    void setRightMargin(float points);
    /// Points scrolled for each point that the finger moves; 2 at first.
    void setTouchScale(float scale) { m_touchScale = scale; }
    void setDirection(TAG_Direction direction) { m_direction = direction; }
    /// Whether a horizontal drag may pull past the ends; on at first.
    void setOverscroll(bool allowed) { m_overscroll = allowed; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }
    void visit(engine::Renderer& renderer, const engine::DrawState& parent) override;

protected:
    /// After each horizontal step of a drag or glide.
    virtual void onScrolled(float /*x*/) {}

private:
    void glide();
    void rememberStep(engine::Vec2 step);
    /// Points a frame that the content moved over the finger's last frames; none when it was held still.
    /// Events that come in bursts (a slow frame, coarse input) count at their frames' pace.
    engine::Vec2 flingSpeed() const;
    /// Moves along the direction, at most `slack` points past either end.
    void moveBy(engine::Vec2 step, float slack);

    engine::WeakPtr<engine::Node> m_container;
    engine::Size m_contentSize;
    engine::Size m_range;
    engine::Rect m_viewRect;
    float m_rightMargin = 0;
    engine::Vec2 m_lastTouch;
    engine::Vec2 m_velocity;
    struct Step {
        std::int64_t frame;
        engine::Vec2 distance;
    };
    std::vector<Step> m_steps;
    bool m_moved = false;
    TAG_Direction m_direction = TAG_Direction::Horizontal;
    float m_touchScale = 2;
    bool m_touching = false;
    bool m_overscroll = true;
};
