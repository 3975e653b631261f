#include "dialogs/CustomerLayer.h"

#include "dialogs/DialogManager.h"
#include "dialogs/TouchWatch.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "util/BaseUtil.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr int kGivingWayTag = 0x6976;

/// A popup that came up by itself just as the player's tap opened another gives way: it stands hidden under
/// the player's own, so that one popup shows at a time, and comes back once that one has gone.
void giveWay(CustomerLayer& arriving, CustomerLayer& asked) {
    arriving.setVisible(false);
    arriving.stopAction(kGivingWayTag);
    constexpr float kLookSeconds = 0.1f;
    arriving.run(act::forever(act::sequence(act::delay(kLookSeconds),
                                            act::call([&arriving, asked = engine::WeakPtr(&asked)] {
                                                if (!asked || !asked->isRunning()) {
                                                    arriving.setVisible(true);
                                                    arriving.stopAction(kGivingWayTag);
                                                }
                                            }))),
                 kGivingWayTag);
}

} // namespace

void CustomerLayer::giveNextPriority(engine::Node* control) {
    if (control) {
        control->setTouchPriority(DialogManager::getInstance()->getTouchPriority());
    }
}

void CustomerLayer::onEnter() {
    const int priority = DialogManager::getInstance()->getTouchPriority();
    setZOrder(-priority);
    enableTouches(priority);
    for (const auto& control : m_controls) {
        giveNextPriority(control);
    }
    // Still hands mean that nothing the player did opened it.
    const TouchWatch* watch = TouchWatch::of(*this);
    m_arrivedUnasked.reset();
    if (watch && watch->letsArrivalThrough()) {
        m_arrivedUnasked = engine::Clock::get().frame();
    } else if (parent()) {
        // Opened by a tap that went through one still arriving.
        for (auto* arriving : parent()->childrenOf<CustomerLayer>()) {
            if (arriving != this && arriving->isArriving()) {
                giveWay(*arriving, *this);
            }
        }
    }
}

bool CustomerLayer::isArriving() const {
    constexpr auto kArrivalFrames = static_cast<std::int64_t>(kArrivalSeconds * engine::kFramesPerSecond);
    return m_arrivedUnasked && engine::Clock::get().frame() - *m_arrivedUnasked < kArrivalFrames;
}

bool CustomerLayer::isContainsTouchPoint(engine::Node* node, const engine::Touch& touch) {
    return node && node->parent() && node->bounds().contains(node->parent()->toLocal(touch.location));
}

void CustomerLayer::remove() {
    removeAllChildren();
    removeFromParent();
}

void CustomerLayer::removeAfter(std::string_view timeline) {
    if (playTimeline(timeline)) {
        onTimelineEnd([this] { remove(); });
    } else {
        remove();
    }
}

void CustomerLayer::clickAndRemove() {
    playClickSound();
    remove();
}

void CustomerLayer::replaceWith(engine::Node* next) {
    if (parent()) {
        parent()->addChild(next);
    }
    remove();
}

void CustomerLayer::fitNarrowScreen(float slack) {
    if (const float scale = BaseUtil::aspectScale(); scale < 1) {
        setScale(scale + slack);
    }
}

void CustomerLayer::addControl(engine::Node* control) {
    if (control && std::ranges::find(m_controls, control, &engine::WeakPtr<Node>::get) == m_controls.end()) {
        m_controls.emplace_back(control);
        if (isRunning()) {
            giveNextPriority(control);
        }
    }
}
