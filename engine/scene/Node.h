// An element of the scene tree: a transform, children, actions, a timeline player and input hooks.
//
// A node that is removed lives to the end of the frame, so a handler may remove its own node and go on.
// Its timers, actions and timeline run only between entry and exit; clean-up cancels them.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {

class Action;
class Renderer;
class TimelinePlayer;

/// A tag, z-order or touch priority: any integer or enumerator.
struct Number {
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr Number(T number) : value(static_cast<int>(number)) {}
    int value;
};

constexpr int kNoTag = -1;

/// A finger or the mouse, in world points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

/// Where and how a node is drawn: its space to the world's, and its colour and opacity under its ancestors'.
struct DrawState {
    Affine transform;
    Color color;
    /// The ancestors' part of `color`, which is all that a node that does not cascade passes on.
    Color inherited{};
};

enum class Cleanup : bool { No, Yes };

class Node : public Object {
public:
    Node();
    ~Node() override;

    // Geometry. The position is where the anchor (a fraction of the size) lies in the parent.

    Vec2 position() const { return m_position; }
    float x() const { return m_position.x; }
    float y() const { return m_position.y; }
    void setPosition(Vec2 position) { m_position = position; }
    void setPosition(float x, float y) { m_position = {x, y}; }
    void setX(float x) { m_position.x = x; }
    void setY(float y) { m_position.y = y; }

    Size size() const { return m_size; }
    float width() const { return m_size.width; }
    float height() const { return m_size.height; }
    virtual void setSize(Size size) { m_size = size; }

    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }
    /// When set, as for layers, the position is the bottom left corner and the anchor only the pivot.
    void setIgnoresAnchor(bool ignores) { m_ignoresAnchor = ignores; }
    bool ignoresAnchor() const { return m_ignoresAnchor; }

    float scale() const { return m_scale.x; }
    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float x, float y) { m_scale = {x, y}; }
    void setScaleX(float x) { m_scale.x = x; }
    void setScaleY(float y) { m_scale.y = y; }

    /// Clockwise degrees, never normalised.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }
    /// Degrees of a card turn about the vertical (x) and horizontal (y) axis through the anchor.
    Vec2 turn() const { return m_turn; }
    void setTurn(Vec2 degrees) { m_turn = degrees; }
    Vec2 skew() const { return m_skew; }
    void setSkew(Vec2 degrees) { m_skew = degrees; }

    Affine transformToParent() const;
    Affine transformToWorld() const;
    Vec2 toWorld(Vec2 local) const { return transformToWorld().apply(local); }
    Vec2 toLocal(Vec2 world) const { return transformToWorld().inverse().apply(world); }
    /// The anchor within the node's own space, to convert relative to it.
    Vec2 anchorInPoints() const { return {m_anchor.x * m_size.width, m_anchor.y * m_size.height}; }
    /// `position()` in world space.
    Vec2 worldPosition() const { return m_parent ? m_parent->toWorld(m_position) : m_position; }
    /// `position()` in another node's space: where to put a child of `space` so that it lies on this node.
    Vec2 positionIn(const Node* space) const { return space->toLocal(worldPosition()); }
    /// The upright box around the node, in its parent's space and in the world's.
    Rect bounds() const { return transformToParent().apply(Rect{{}, m_size}); }
    Rect worldBounds() const { return transformToWorld().apply(Rect{{}, m_size}); }
    bool containsWorldPoint(Vec2 world) const { return Rect{{}, m_size}.contains(toLocal(world)); }

    // Looks. Colour and opacity (0 to 255) multiply down the tree unless `setCascades(false)`.

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isShown() const;
    int opacity() const { return m_color.a; }
    void setOpacity(int opacity) { m_color.a = Color::channel(opacity); }
    Color color() const { return m_color.withAlpha(kOpaque); }
    /// Leaves the opacity as it is.
    void setColor(Color color) { m_color = color.withAlpha(m_color.a); }
    void setCascades(bool cascades) { m_cascades = cascades; }

    // Tree. Children are ordered by z-order, equal ones by arrival; negative ones draw behind their parent.

    int tag() const { return m_tag; }
    void setTag(Number tag) { m_tag = tag.value; }
    /// The member name that a layout gave it; the test driver finds nodes by it.
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int zOrder() const { return m_zOrder; }
    /// Also makes the node the latest arrival among its equals.
    void setZOrder(Number z);

    Node* parent() const { return m_parent; }
    /// Copy the list before a loop that adds, removes or reorders children.
    const std::vector<RefPtr<Node>>& children() const { return m_children; }
    int childCount() const { return static_cast<int>(m_children.size()); }

    /// A null child is ignored; one that has a parent moves here without clean-up.
    void addChild(Node* child);
    void addChild(Node* child, Number z);
    void addChild(Node* child, Number z, Number tag);
    /// Creates a child: `auto* label = add<Label>(...)`.
    template <class T, class... Args>
    T* add(Args&&... args) {
        T* node = engine::create<T>(std::forward<Args>(args)...);
        addChild(node);
        return node;
    }

    /// The first child with the tag; null when there is none or it is not a T.
    template <class T = Node>
    T* child(Number tag) const {
        return dynamic_cast<T*>(childByTag(tag.value));
    }
    template <class T = Node>
    T* childAt(int index) const {
        return index >= 0 && index < childCount()
                   ? dynamic_cast<T*>(m_children[static_cast<std::size_t>(index)].get())
                   : nullptr;
    }
    /// A snapshot of the children that are a T.
    template <class T = Node>
    std::vector<T*> childrenOf() const {
        std::vector<T*> found;
        for (Node* node : m_children) {
            if (T* match = dynamic_cast<T*>(node)) {
                found.push_back(match);
            }
        }
        return found;
    }
    /// The nearest ancestor that is a T.
    template <class T>
    T* ancestor() const {
        T* match = dynamic_cast<T*>(m_parent);
        return match || !m_parent ? match : m_parent->ancestor<T>();
    }

    /// Removing what is not there does nothing.
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    void removeChildByTag(Number tag, Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);

    // Life cycle. The hooks are empty here: the engine's own work does not depend on an override calling
    // them.

    bool isRunning() const { return m_running; }
    /// Puts this subtree on stage, and takes it off. The tree does both; by hand, for a node outside any
    /// scene.
    void enter();
    void exit();
    /// Cancels the timers, actions and timelines of this subtree.
    void cleanup();

    /// The node is running, and its children have entered.
    virtual void onEnter() {}
    /// After `onEnter`, when the scene change that brought the node is complete (at once outside a change).
    virtual void onEnterFinished() {}
    /// The node has stopped running, and its children have exited.
    virtual void onExit() {}
    virtual void onCleanup() {}

    // Actions (the builders are in engine/actions/Actions.h).

    void run(Action action, Number tag = kNoTag);
    /// Stops the first action with the tag.
    void stopAction(Number tag);
    /// Also stops a layout root's timeline and drops its pending completion. Timers go on.
    void stopAllActions();
    bool hasAction(Number tag) const;
    int actionCount() const { return m_actionCount; }

    // Timelines, on the root of a layout. On any other node these do nothing.

    /// Replaces the playing timeline; a name that the layout lacks does nothing and gives false.
    bool playTimeline(std::string_view name);
    bool hasTimeline(std::string_view name) const;
    /// Seconds; 0 for a name that the layout lacks.
    float timelineDuration(std::string_view name) const;
    /// The name of the one that plays, and of the one that ended last; empty when there is none.
    std::string runningTimeline() const;
    std::string lastTimeline() const;
    /// Sets the one completion callback, which fires after every timeline until it is replaced (`nullptr`
    /// clears).
    void onTimelineEnd(std::function<void()> callback);
    template <class C, class F>
    void onTimelineEnd(std::type_identity_t<C>* target, F C::*method) {
        onTimelineEnd([target, method] { (target->*method)(); });
    }
    TimelinePlayer* timelines() const { return m_timelines; }
    void setTimelines(TimelinePlayer* player);

    // Input. Touches go to running nodes by ascending priority, among equals to the latest enabled first.

    void enableTouches(Number priority, bool swallows = true);
    /// Switches with the priority (at first 0) and swallowing (at first on) as they are.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    int touchPriority() const { return m_touchPriority; }
    void setTouchPriority(Number priority) { m_touchPriority = priority.value; }
    bool swallowsTouches() const { return m_swallowsTouches; }
    void setSwallowsTouches(bool swallows) { m_swallowsTouches = swallows; }
    /// Returns whether the node claims the touch, and so gets its moves and its end.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    /// Whether descendants can be touched at a world point; a scroll view says no outside its window.
    virtual bool letsTouchThrough(Vec2 /*world*/) const { return true; }

    /// Every running node that enabled it hears the back key.
    void setBackKeyEnabled(bool enabled);
    virtual void onBackKey() {}

    // Drawing.

    /// Draws the subtree if it is visible. A clip overrides this, around `drawTree(renderer,
    /// drawState(parent))`.
    virtual void visit(Renderer& renderer, const DrawState& parent);
    /// Draws this node alone.
    virtual void draw(Renderer&, const DrawState&) {}
    DrawState drawState(const DrawState& parent) const {
        return {parent.transform * transformToParent(), parent.color * m_color, parent.color};
    }

protected:
    /// The children behind, `draw`, then the children in front.
    void drawTree(Renderer& renderer, const DrawState& own);

private:
    friend class ActionRunner;
    friend class Director;
    friend class InputDispatcher;

    Node* childByTag(int tag) const;
    void insertChild(RefPtr<Node> child);
    void enterTree();
    void finishEntering();
    void listForTouches();

    Node* m_parent = nullptr;
    std::vector<RefPtr<Node>> m_children;
    RefPtr<TimelinePlayer> m_timelines;
    std::string m_name;
    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Vec2 m_turn;
    Vec2 m_skew;
    Size m_size;
    float m_rotation = 0;
    Color m_color;
    int m_tag = kNoTag;
    int m_zOrder = 0;
    int m_actionCount = 0;
    int m_touchPriority = 0;
    bool m_visible = true;
    bool m_cascades = true;
    bool m_ignoresAnchor = false;
    bool m_running = false;
    bool m_enterFinished = false;
    bool m_touchEnabled = false;
    bool m_touchListed = false;
    bool m_swallowsTouches = true;
    bool m_backKeyEnabled = false;
};

} // namespace engine
