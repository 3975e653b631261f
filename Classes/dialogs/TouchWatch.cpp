#include "dialogs/TouchWatch.h"

#include "dialogs/CustomerLayer.h"
#include "engine/core/Clock.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/ui/Menu.h"

#include <algorithm>
#include <deque>
#include <limits>

TouchWatch* TouchWatch::on(engine::Node& host, int tag, Arrivals arrivals) {
    auto* watch = host.child<TouchWatch>(tag);
    if (!watch) {
        watch = engine::create<TouchWatch>();
        host.addChild(watch, 0, tag);
    }
    watch->m_arrivals = arrivals;
    return watch;
}

const TouchWatch* TouchWatch::of(const engine::Node& node) {
    const engine::Node* root = &node;
    while (root->parent()) {
        root = root->parent();
    }
    // A screen keeps its watch near the top of its tree: breadth first, it is met long before the leaves.
    std::deque<const engine::Node*> queue{root};
    while (!queue.empty()) {
        const engine::Node* next = queue.front();
        queue.pop_front();
        if (const auto* watch = dynamic_cast<const TouchWatch*>(next)) {
            return watch;
        }
        for (const auto& child : next->children()) {
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

bool TouchWatch::popupIsUp() {
    return std::ranges::any_of(engine::InputDispatcher::get().touchHandlers(), [](const engine::Node* node) {
        return dynamic_cast<const TouchWatch*>(node) == nullptr &&
               (dynamic_cast<const CustomerLayer*>(node) != nullptr ||
                (node->touchPriority() < engine::kMenuPriority &&
                 dynamic_cast<const engine::Menu*>(node) == nullptr));
    });
}

void TouchWatch::onEnter() {
    Node::onEnter();
    // A touch that was down as the screen left the stage ended where the watch could not see it.
    m_fingersDown = 0;
    // Drawn nowhere and aimed at by nothing; hidden, it still hears every touch.
    setVisible(false);
    // Served before every handler and swallowing nothing, so each touch goes on to the nodes after it.
    enableTouches(std::numeric_limits<int>::min(), false);
}

bool TouchWatch::onTouchBegan(const engine::Touch& /*touch*/) {
    ++m_fingersDown;
    // Served first: what a popup says of this touch, it says after.
    m_letThrough.reset();
    return true;
}

void TouchWatch::onTouchEnded(const engine::Touch& /*touch*/) {
    lift();
}

void TouchWatch::onTouchCancelled(const engine::Touch& /*touch*/) {
    lift();
}

void TouchWatch::lift() {
    m_fingersDown = m_fingersDown > 0 ? m_fingersDown - 1 : 0;
    m_lastLift = engine::Clock::get().frame();
}

void TouchWatch::arriveByTap() {
    m_lastLift = engine::Clock::get().frame();
}

bool TouchWatch::isIdleFor(float seconds) const {
    const auto quietFrames = static_cast<std::int64_t>(seconds * engine::kFramesPerSecond);
    // A finger put down before this screen came on stage is one the watch never heard begin.
    return m_fingersDown == 0 && !engine::InputDispatcher::get().touchIsDown() &&
           engine::Clock::get().frame() - m_lastLift >= quietFrames;
}

bool TouchWatch::handsAreStill(float seconds) const {
    const auto quietFrames = static_cast<std::int64_t>(seconds * engine::kFramesPerSecond);
    return isIdleFor(seconds) &&
           engine::Clock::get().frame() - engine::InputDispatcher::get().lastPointerMove() >= quietFrames;
}
