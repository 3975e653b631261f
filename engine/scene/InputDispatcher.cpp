/*
 * Queues what the host reports and runs it in order when the director calls deliver, so nodes hear
 * input at one point of the frame. A touch is offered to the handlers as it begins, and its moves,
 * end or cancellation go only to the nodes that claimed it, held weakly so that they may vanish
 * meanwhile. Fingers put down in a transition wait in m_downInTransition; those cancelled by a
 * scene change but not yet lifted stay in m_cancelledDown.
 */
#include "engine/scene/InputDispatcher.h"

#include "engine/core/Clock.h"
#include "engine/core/Registry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

#include <algorithm>

namespace engine {
namespace {

bool takesTouches(const Node& node) {
    return node.isRunning() && node.isTouchEnabled();
}

/// A layer that is hidden, or under a hidden ancestor, begins no touch, as a menu takes none: nothing that
/// the player cannot see holds the screen. It is still a handler (a popup that stands aside is still up),
/// and a plain node that watches touches unseen still hears them.
bool beginsTouches(const Node& node) {
    return takesTouches(node) && (!dynamic_cast<const Layer*>(&node) || node.isShown());
}

} // namespace

TextReceiver::~TextReceiver() {
    // The lookup may find no dispatcher, when the receiver outlives it. onFocusLost is not called,
    // since the derived part of the receiver is already gone.
    if (auto* input = Registry::find<InputDispatcher>(); input && input->m_focus == this) {
        input->m_focus = nullptr;
    }
}

InputDispatcher& InputDispatcher::get() {
    return Registry::get<InputDispatcher>();
}

InputDispatcher::~InputDispatcher() = default;

void InputDispatcher::touchBegan(Vec2 at, int id) {
    m_events.emplace_back([this, id, at] { begin(id, at); });
}

void InputDispatcher::touchMoved(Vec2 to, int id) {
    m_events.emplace_back([this, id, to] { move(id, to); });
}

void InputDispatcher::touchEnded(Vec2 at, int id) {
    m_events.emplace_back([this, id, at] { finish(id, at); });
}

void InputDispatcher::cancelTouches() {
    m_events.emplace_back([this] { cancelAll(); });
}

void InputDispatcher::pointerMoved() {
    // The frame is read at delivery, not when the host reports the move.
    m_events.emplace_back([this] { m_lastPointerMove = Clock::get().frame(); });
}

void InputDispatcher::backKey() {
    m_events.emplace_back([this] {
        // Tested when the event runs, after deliver has set the flag for this frame.
        if (!m_inTransition) {
            pressBack();
        }
    });
}

void InputDispatcher::typeText(std::string utf8) {
    m_events.emplace_back([this, text = std::move(utf8)] {
        if (m_focus && !m_inTransition) {
            m_focus->onText(text);
        }
    });
}

void InputDispatcher::backspace() {
    m_events.emplace_back([this] {
        if (m_focus && !m_inTransition) {
            m_focus->onBackspace();
        }
    });
}

void InputDispatcher::returnKey() {
    m_events.emplace_back([this] {
        if (m_focus && !m_inTransition) {
            m_focus->onReturn();
        }
    });
}

void InputDispatcher::setFocus(TextReceiver* receiver) {
    // The focus moves before the old receiver is told, so its hook sees the new holder. Setting
    // the same receiver again tells nobody.
    TextReceiver* previous = std::exchange(m_focus, receiver);
    if (previous && previous != receiver) {
        previous->onFocusLost();
    }
}

std::vector<Node*> InputDispatcher::touchHandlers() const {
    // Reversed first, then sorted stably: lower priorities come first, and among equals the one
    // enabled last. A and B at 0 and C at -1, enabled in that order, give C, B, A.
    std::vector<Node*> handlers(m_touchNodes.rbegin(), m_touchNodes.rend());
    std::erase_if(handlers, [](const Node* node) { return !takesTouches(*node); });
    std::ranges::stable_sort(handlers, {}, &Node::touchPriority);
    return handlers;
}

void InputDispatcher::deliver(bool inTransition) {
    // Taken out before any of them runs, so an event queued by a hook waits for the next delivery.
    const auto events = std::exchange(m_events, {});
    m_inTransition = inTransition;
    if (!inTransition) {
        // The player saw the scene coming in and reached for it: a finger still down touches it now.
        for (const auto& [id, at] : std::exchange(m_downInTransition, {})) {
            begin(id, at);
        }
    }
    for (const auto& event : events) {
        event();
    }
}

void InputDispatcher::begin(int id, Vec2 at) {
    m_cancelledDown.erase(id);
    if (m_inTransition) {
        m_downInTransition[id] = at;
        m_lastPointerMove = Clock::get().frame();
        return;
    }
    // The same id went down again without an end, so the earlier touch is closed as cancelled.
    if (const auto unfinished = m_touches.extract(id)) {
        tell(unfinished.mapped(), &Node::onTouchCancelled);
    }
    if (!m_touchesEnabled) {
        return;
    }
    ActiveTouch active{{id, at, at, at}, {}};
    const std::vector<Node*> handlers = touchHandlers();
    // The strong references keep the handlers alive while hooks run. Each node is tested again at
    // its turn, because an earlier hook may have disabled or removed it.
    for (Node* node : std::vector<RefPtr<Node>>(handlers.begin(), handlers.end())) {
        if (beginsTouches(*node) && node->onTouchBegan(active.touch)) {
            active.claimers.emplace_back(node);
            if (node->swallowsTouches()) {
                break;
            }
        }
    }
    // Stored even without claimers, so touchIsDown counts the finger. It is stored only after the
    // hooks, so a handOver of this id from within onTouchBegan finds nothing.
    m_touches[id] = std::move(active);
}

void InputDispatcher::move(int id, Vec2 to) {
    if (m_inTransition) {
        // A finger that was already down before the transition is not held, and its moves are
        // dropped.
        if (const auto held = m_downInTransition.find(id); held != m_downInTransition.end()) {
            held->second = to;
        }
        return;
    }
    if (const auto found = m_touches.find(id); found != m_touches.end()) {
        Touch& touch = found->second.touch;
        touch.previous = std::exchange(touch.location, to);
        // Told through a copy, because a hook may hand the touch over or cancel it and so change
        // the stored entry.
        tell(ActiveTouch(found->second), &Node::onTouchMoved);
    }
}

void InputDispatcher::finish(int id, Vec2 at) {
    if (m_cancelledDown.erase(id) > 0) {
        // It touched nothing since its touch was cancelled: a hand at work all the same.
        m_lastPointerMove = Clock::get().frame();
    }
    if (m_inTransition) {
        m_downInTransition.erase(id);
        m_lastPointerMove = Clock::get().frame();
        return;
    }
    // Taken out of the map before the hooks run, so they no longer see this touch as down.
    if (const auto entry = m_touches.extract(id)) {
        Touch& touch = entry.mapped().touch;
        touch.previous = std::exchange(touch.location, at);
        tell(entry.mapped(), &Node::onTouchEnded);
    }
}

void InputDispatcher::handOver(int id, const Node& from, Node& to) {
    const auto found = m_touches.find(id);
    if (found == m_touches.end()) {
        return;
    }
    std::vector<WeakPtr<Node>>& claimers = found->second.claimers;
    const auto holds = [&claimers](const Node& node) {
        return std::ranges::find(claimers, &node, &WeakPtr<Node>::get);
    };
    const auto held = holds(from);
    if (held == claimers.end()) {
        return;
    }
    // The new node takes the old one's place in the order. If it already claims the touch, the old
    // entry just goes, so that it does not hear everything twice.
    if (holds(to) == claimers.end()) {
        *held = &to;
    } else {
        claimers.erase(held);
    }
}

void InputDispatcher::cancelAll(bool fingersStayDown) {
    // A plain cancel forgets the fingers altogether, and their later moves and lifts find nothing.
    if (!fingersStayDown) {
        m_cancelledDown.clear();
    } else {
        for (const auto& [id, held] : m_touches) {
            m_cancelledDown.insert(id);
        }
        for (const auto& [id, at] : m_downInTransition) {
            m_cancelledDown.insert(id);
        }
    }
    m_downInTransition.clear();
    // The map is emptied first, so a hook that calls back in finds no touch left to cancel twice.
    for (const auto& [id, active] : std::exchange(m_touches, {})) {
        tell(active, &Node::onTouchCancelled);
    }
}

void InputDispatcher::tell(const ActiveTouch& active, void (Node::*hook)(const Touch&)) {
    for (const WeakPtr<Node>& claimer : active.claimers) {
        // The strong reference keeps the node alive through its own hook. Claimers that are gone
        // or no longer running are skipped.
        if (const RefPtr<Node> node = claimer; node && node->isRunning()) {
            (node.get()->*hook)(active.touch);
        }
    }
}

void InputDispatcher::pressBack() {
    // Copied with strong references, newest first, since a hook may change the list or release
    // nodes.
    const std::vector<RefPtr<Node>> listeners(m_backKeyNodes.rbegin(), m_backKeyNodes.rend());
    const Node* overlay = &Director::get().overlay();
    // What lies over the scenes is modal.
    for (Node* node : listeners) {
        // Only a direct child of the overlay counts here, and the newest one takes the key alone.
        if (node->parent() == overlay) {
            node->onBackKey();
            return;
        }
    }
    for (Node* node : listeners) {
        // Tested at each turn, because an earlier listener may have taken this one out of the
        // scene or switched its key off.
        if (node->isRunning() && node->m_backKeyEnabled) {
            node->onBackKey();
        }
    }
}

} // namespace engine
