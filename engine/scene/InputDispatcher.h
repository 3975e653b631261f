// Hands touches, the back key and typed text to nodes. The host queues events (in world points) and the
// director delivers them at the start of the next frame. During a transition they are dropped, but for a
// finger that goes down on the scene coming in and is still down when it has come: that touch begins then.
#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <map>
#include <set>

namespace engine {

/// Something that can hold the keyboard.
class TextReceiver {
public:
    virtual ~TextReceiver();

    virtual void onText(std::string_view utf8) = 0;
    virtual void onBackspace() = 0;
    virtual void onReturn() = 0;
    virtual void onFocusLost() {}
};

class InputDispatcher {
public:
    static InputDispatcher& get();
    ~InputDispatcher();

    // For hosts.

    void touchBegan(Vec2 at, int id = 0);
    void touchMoved(Vec2 to, int id = 0);
    void touchEnded(Vec2 at, int id = 0);
    void cancelTouches();
    /// A pointer with no button down moved, as a mouse does on its way to what it will press. It touches
    /// nothing; the game may only ask when it last moved.
    void pointerMoved();
    void backKey();
    void typeText(std::string utf8);
    void backspace();
    void returnKey();
    /// Whether the keyboard should be up.
    bool wantsText() const { return m_focus != nullptr; }

    // For the game.

    /// Gives the keyboard to a receiver, or takes it away with null.
    void setFocus(TextReceiver* receiver);
    TextReceiver* focus() const { return m_focus; }
    /// While off, no touch begins.
    void setTouchesEnabled(bool enabled) { m_touchesEnabled = enabled; }
    /// The frame in which a pointer last moved with no button down, or a touch that a transition held back
    /// began or ended: a hand at work that touched nothing. Far in the past when there was none.
    std::int64_t lastPointerMove() const { return m_lastPointerMove; }
    /// A finger is on the screen: one a node heard begin, one put down during a transition, or one whose
    /// touch a scene change cancelled and that has not lifted yet.
    bool touchIsDown() const {
        return !m_touches.empty() || !m_downInTransition.empty() || !m_cancelledDown.empty();
    }
    /// The nodes that would be offered a touch now, in order.
    std::vector<Node*> touchHandlers() const;
    /// Gives the touch `id` that `from` claimed to `to`, which hears its moves and its end from now on: a
    /// node that was passing a touch on can leave without taking it away. Nothing when `from` holds none.
    void handOver(int id, const Node& from, Node& to);

private:
    friend class Director;
    friend class Node;
    friend class TextReceiver;

    struct ActiveTouch {
        Touch touch;
        std::vector<WeakPtr<Node>> claimers;
    };

    void deliver(bool inTransition);
    void begin(int id, Vec2 at);
    void move(int id, Vec2 to);
    void finish(int id, Vec2 at);
    /// With `fingersStayDown`, as when a scene fades out under them, the fingers are still known to be down
    /// until they lift.
    void cancelAll(bool fingersStayDown = false);
    void pressBack();
    static void tell(const ActiveTouch& active, void (Node::*hook)(const Touch&));

    std::vector<std::function<void()>> m_events;
    /// In the order they were enabled.
    std::vector<Node*> m_touchNodes;
    std::vector<Node*> m_backKeyNodes;
    std::map<int, ActiveTouch> m_touches;
    /// The fingers that went down during the transition under way and are still down, where they are now.
    std::map<int, Vec2> m_downInTransition;
    /// Fingers whose touch a scene change cancelled, still down.
    std::set<int> m_cancelledDown;
    bool m_inTransition = false;
    TextReceiver* m_focus = nullptr;
    bool m_touchesEnabled = true;
    std::int64_t m_lastPointerMove = -1'000'000;
};

} // namespace engine
