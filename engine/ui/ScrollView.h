// A window, as large as the node, onto a container that is dragged and glides on. Touches at priority 0,
// without swallowing. The offset is the container's position: (0, 0) shows its bottom left corner.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ScrollView : public Node {
public:
    enum class Direction { Horizontal, Vertical, Both };
    /// A touch that moves further than this is a drag, not a tap.
    static constexpr float kDragThreshold = 12;

    explicit ScrollView(Size viewSize = {}, Direction direction = Direction::Both);

    /// The view's only child; add the content to it.
    Node* container() const { return m_container; }
    void setContainer(Node* container);
    Size contentSize() const { return m_container->size(); }
    void setContentSize(Size size) { m_container->setSize(size); }

    Direction direction() const { return m_direction; }
    void setDirection(Direction direction) { m_direction = direction; }
    /// Whether a drag may pull the content past its ends; on at first.
    void setBounces(bool bounces) { m_bounces = bounces; }
    void setClips(bool clips) { m_clips = clips; }

    Vec2 offset() const { return m_container->position(); }
    /// Stops a glide. A view that does not bounce keeps the offset within its limits.
    void setOffset(Vec2 offset);
    void scrollTo(Vec2 offset, float seconds = 0.15f);
    void scrollToTop() { setOffset({offset().x, minOffset().y}); }
    /// Content smaller than the view rests at its top left.
    Vec2 minOffset() const;
    Vec2 maxOffset() const;

    bool isDragging() const { return m_touching; }
    /// Whether the current or last touch moved far enough to be a drag, not a tap.
    bool wasDragged() const { return m_dragged; }
    /// Called whenever the offset changes.
    void onScroll(std::function<void()> callback) { m_onScroll = std::move(callback); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool letsTouchThrough(Vec2 world) const override { return !m_clips || containsWorldPoint(world); }
    void visit(Renderer& renderer, const DrawState& parent) override;

protected:
    virtual void didScroll() {}
    Vec2 clamped(Vec2 offset) const;

private:
    void moveContent(Vec2 offset);
    void stopMoving();
    void glide();
    Vec2 alongDirection(Vec2 step) const;

    RefPtr<Node> m_container;
    std::function<void()> m_onScroll;
    Vec2 m_velocity;
    Vec2 m_lastTouch;
    Direction m_direction;
    bool m_bounces = true;
    bool m_clips = true;
    bool m_touching = false;
    bool m_dragged = false;
};

} // namespace engine
