/*
 * Keeps the scene tree and carries stage entry, exit, clean-up, input registration and drawing
 * down through it. A parent owns its children by reference, while a child points back with a plain
 * pointer that removal and destruction reset. Hooks may change the tree while it is being walked,
 * so the life cycle walks use snapshots and look at the state again after calling out. `m_running`
 * and `m_enterFinished` record how far entry has come, and `addChild` uses them to bring a
 * newcomer level with its parent.
 */
#include "engine/scene/Node.h"

#include "engine/actions/ActionRunner.h"
#include "engine/core/Misses.h"
#include "engine/core/Registry.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/InputDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

/// Visits the children that are still the parent's when their turn comes; the visit may change the list.
template <class Visit>
void forEachChild(Node& parent, Visit visit) {
    if (parent.children().empty()) {
        return;
    }
    // The copied references keep a child alive even if an earlier visit removes it, so asking for
    // its parent is still valid.
    const std::vector<RefPtr<Node>> snapshot = parent.children();
    for (Node* child : snapshot) {
        if (child->parent() == &parent) {
            visit(*child);
        }
    }
}

// The node must be in the list, since the search result is used unchecked. The returned reference
// keeps the node alive while it is in no list.
RefPtr<Node> takeOut(std::vector<RefPtr<Node>>& nodes, const Node* node) {
    const auto found = std::ranges::find(nodes, node, &RefPtr<Node>::get);
    RefPtr<Node> taken = std::move(*found);
    nodes.erase(found);
    return taken;
}

} // namespace

Node::Node() {
    // Timers wait until `enterTree` lifts the pause.
    setPaused(true);
}

Node::~Node() {
    // A child may outlive this node through another reference, and must not keep a pointer to it.
    for (Node* child : m_children) {
        child->m_parent = nullptr;
    }
    if (m_actionCount > 0) {
        ActionRunner::get().stopAll(*this);
    }
    if (auto* input = Registry::find<InputDispatcher>()) {
        if (m_touchListed) {
            std::erase(input->m_touchNodes, this);
        }
        if (m_backKeyEnabled) {
            std::erase(input->m_backKeyNodes, this);
        }
    }
}

Affine Node::transformToParent() const {
    Affine transform = Affine::scaling(m_scale.x, m_scale.y);
    // A card turn shows as foreshortening: 60 degrees halves the extent, as its cosine is 0.5, and
    // beyond 90 the negative cosine mirrors the node.
    if (m_turn.x != 0 || m_turn.y != 0) {
        transform.a *= std::cos(toRadians(m_turn.x));
        transform.d *= std::cos(toRadians(m_turn.y));
    }
    if (m_skew.x != 0 || m_skew.y != 0) {
        // The right-hand factor applies first, so skew comes before scale and turn, and the
        // rotation below, multiplied from the left, comes last.
        transform =
            transform * Affine{1, std::tan(toRadians(m_skew.y)), std::tan(toRadians(m_skew.x)), 1, 0, 0};
    }
    if (m_rotation != 0) {
        const float cos = std::cos(toRadians(m_rotation));
        const float sin = std::sin(toRadians(m_rotation));
        transform = Affine{cos, -sin, sin, cos, 0, 0} * transform;
    }
    const Vec2 pivot = anchorInPoints();
    // The matrix has no translation yet, so this picks the one that puts the anchor on the
    // position. A 100 by 50 node anchored at its centre, at scale 2 and position (200, 100), has
    // its pivot at (50, 25), scaled to (100, 50), and so its origin at (100, 50). If it ignores
    // the anchor, the pivot is added back and the origin is (150, 75).
    const Vec2 origin = m_position + ((m_ignoresAnchor ? pivot : Vec2{}) - transform.apply(pivot));
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Affine Node::transformToWorld() const {
    return m_parent ? m_parent->transformToWorld() * transformToParent() : transformToParent();
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::setZOrder(Number z) {
    m_zOrder = z.value;
    if (m_parent) {
        // Moves the node within the list directly, without the exit and entry that removing and
        // adding would cause.
        m_parent->insertChild(takeOut(m_parent->m_children, this));
    }
}

void Node::insertChild(RefPtr<Node> child) {
    // The upper bound lies behind all equals, which keeps arrival order: a 0 put into 0, 0, 5
    // lands at index 2. `drawTree` needs this sorting.
    const auto place = std::ranges::upper_bound(m_children, child->m_zOrder, {},
                                                [](const auto& node) { return node->m_zOrder; });
    m_children.insert(place, std::move(child));
}

void Node::addChild(Node* child) {
    if (child) {
        addChild(child, child->m_zOrder, child->m_tag);
    }
}

void Node::addChild(Node* child, Number z) {
    if (child) {
        addChild(child, z, child->m_tag);
    }
}

void Node::addChild(Node* child, Number z, Number tag) {
    if (!child || child == this) {
        return;
    }
    // Leaves the old parent without clean-up, so actions and timers survive the move. This comes
    // before the new parent is set, as the exit hooks must still see the old one.
    child->removeFromParent(Cleanup::No);
    child->m_parent = this;
    child->m_zOrder = z.value;
    child->m_tag = tag.value;
    insertChild(child);
    if (m_running) {
        child->enterTree();
        // While this node is still entering, the second stage is left to its own `finishEntering`,
        // which reaches the child too.
        if (m_enterFinished) {
            child->finishEntering();
        }
    }
}

Node* Node::childByTag(int tag) const {
    for (Node* child : m_children) {
        if (child->m_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

void Node::removeFromParent(Cleanup cleanup) {
    if (m_parent) {
        m_parent->removeChild(this, cleanup);
    }
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    if (!child || child->m_parent != this) {
        return;
    }
    // Dropping the list's reference could otherwise destroy the child while its own handler is
    // still running.
    child->keepForFrame();
    // The hooks still see the parent, and may themselves remove the child.
    child->exit();
    // `takeOut` may only be called for a child still in the list.
    if (child->m_parent != this) {
        return;
    }
    takeOut(m_children, child);
    child->m_parent = nullptr;
    if (cleanup == Cleanup::Yes) {
        child->cleanup();
    }
}

void Node::removeChildByTag(Number tag, Cleanup cleanup) {
    removeChild(childByTag(tag.value), cleanup);
}

void Node::removeAllChildren(Cleanup cleanup) {
    forEachChild(*this, [&](Node& child) { removeChild(&child, cleanup); });
}

void Node::enter() {
    enterTree();
    finishEntering();
}

void Node::enterTree() {
    if (m_running) {
        return;
    }
    // Set before the children are visited, so that a child added by a hook enters at once through
    // `addChild`; the check above makes a second visit to it harmless. Children get their
    // `onEnter` before their parent.
    m_running = true;
    setPaused(false);
    listForTouches();
    // Any hook may take this node off stage again.
    forEachChild(*this, [this](Node& child) {
        if (m_running) {
            child.enterTree();
        }
    });
    if (m_running) {
        onEnter();
    }
}

void Node::finishEntering() {
    if (!m_running || m_enterFinished) {
        return;
    }
    // Set before the walk for the same reason: a child added from here on finishes entering in
    // `addChild`.
    m_enterFinished = true;
    forEachChild(*this, [](Node& child) { child.finishEntering(); });
    if (m_running) {
        onEnterFinished();
    }
}

void Node::exit() {
    if (!m_running) {
        return;
    }
    // Cleared first, so that an exit called again from a hook returns at once and `enterTree`
    // stops entering further children.
    m_running = false;
    m_enterFinished = false;
    setPaused(true);
    forEachChild(*this, [](Node& child) { child.exit(); });
    onExit();
}

// Walks the subtree whether or not it is running, so nodes that never entered are cleaned up too.
void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachChild(*this, [](Node& child) { child.cleanup(); });
    onCleanup();
}

void Node::run(Action action, Number tag) {
    ActionRunner::get().add(*this, std::move(action), tag.value);
}

void Node::stopAction(Number tag) {
    // The count spares nodes without actions a call to the runner.
    if (m_actionCount > 0) {
        ActionRunner::get().stop(*this, tag.value);
    }
}

void Node::stopAllActions() {
    if (m_actionCount > 0) {
        ActionRunner::get().stopAll(*this);
    }
    if (m_timelines) {
        m_timelines->stop();
    }
}

bool Node::hasAction(Number tag) const {
    return m_actionCount > 0 && ActionRunner::get().has(*this, tag.value);
}

bool Node::playTimeline(std::string_view name) {
    if (!m_timelines) {
        misses::askTimeline(name, {}, false);
        return false;
    }
    return m_timelines->play(name);
}

bool Node::hasTimeline(std::string_view name) const {
    return m_timelines && m_timelines->has(name);
}

float Node::timelineDuration(std::string_view name) const {
    return m_timelines ? m_timelines->duration(name) : 0;
}

std::string Node::runningTimeline() const {
    return m_timelines ? m_timelines->running() : std::string();
}

std::string Node::lastTimeline() const {
    return m_timelines ? m_timelines->lastEnded() : std::string();
}

void Node::onTimelineEnd(std::function<void()> callback) {
    if (m_timelines) {
        m_timelines->onEnd(std::move(callback));
    }
}

void Node::setTimelines(TimelinePlayer* player) {
    m_timelines = player;
}

void Node::enableTouches(Number priority, bool swallows) {
    m_touchPriority = priority.value;
    m_swallowsTouches = swallows;
    setTouchEnabled(true);
}

void Node::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    if (!m_running) {
        return; // off stage a node keeps its place among equals
    }
    if (enabled) {
        listForTouches();
    } else if (std::exchange(m_touchListed, false)) {
        std::erase(InputDispatcher::get().m_touchNodes, this);
    }
}

void Node::listForTouches() {
    // A node already listed is not added twice and keeps its place; only disabling it on stage and
    // enabling it again moves it to the end.
    if (m_touchEnabled && !std::exchange(m_touchListed, true)) {
        InputDispatcher::get().m_touchNodes.push_back(this);
    }
}

void Node::setBackKeyEnabled(bool enabled) {
    std::vector<Node*>& listeners = InputDispatcher::get().m_backKeyNodes;
    // Erasing first prevents duplicates, and enabling again moves the node to the end, on stage or
    // off.
    std::erase(listeners, this);
    m_backKeyEnabled = enabled;
    if (enabled) {
        listeners.push_back(this);
    }
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
    if (m_visible) {
        drawTree(renderer, drawState(parent));
    }
}

void Node::drawTree(Renderer& renderer, const DrawState& own) {
    // A node that does not cascade hands on its ancestors' colour instead of its own product. The
    // last part stays empty because `drawState` takes a child's inherited colour from `color`.
    const DrawState forChildren{own.transform, m_cascades ? own.color : own.inherited, {}};
    std::size_t next = 0;
    // The list is sorted by z-order, so the negative ones form its front, and `next` carries on
    // from there after the node itself is drawn.
    for (; next < m_children.size() && m_children[next]->m_zOrder < 0; ++next) {
        m_children[next]->visit(renderer, forChildren);
    }
    // Full transparency skips only this node's own drawing: children are still visited, as they
    // may not take on its opacity.
    if (own.color.a > 0) {
        renderer.drawing(this);
        draw(renderer, own);
        renderer.drawing(nullptr);
    }
    for (; next < m_children.size(); ++next) {
        m_children[next]->visit(renderer, forChildren);
    }
}

} // namespace engine
