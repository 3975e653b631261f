#include "dialogs/CustomerLayer.h"

#include "dialogs/DialogManager.h"
#include "dialogs/TouchWatch.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "util/BaseUtil.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr int kGivingWayTag = 0x6976;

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
                arriving->giveWayTo(*this);
            }
        }
    }
}

void CustomerLayer::giveWayTo(CustomerLayer& asked) {
    setVisible(false);
    m_givingWay = true;
    stopAction(kGivingWayTag);
    // The hand that closed the player's popup may be on its way to a button: the offer waits for it, as it
    // did when it first came, and lets the taps of its first moment through again.
    const auto comeBack = [this, asked = engine::WeakPtr(&asked)] {
        const TouchWatch* watch = TouchWatch::of(*this);
        if ((asked && asked->isRunning()) ||
            (watch && (!watch->letsArrivalThrough() || !watch->handsAreStill()))) {
            return;
        }
        setVisible(true);
        m_givingWay = false;
        if (watch) {
            m_arrivedUnasked = engine::Clock::get().frame();
        }
        stopAction(kGivingWayTag);
    };
    constexpr float kLookSeconds = 0.1f;
    run(act::forever(act::sequence(act::delay(kLookSeconds), act::call(comeBack))), kGivingWayTag);
}

bool CustomerLayer::isArriving() const {
    constexpr auto kArrivalFrames = static_cast<std::int64_t>(kArrivalSeconds * engine::kFramesPerSecond);
    return m_arrivedUnasked && engine::Clock::get().frame() - *m_arrivedUnasked < kArrivalFrames;
}

bool CustomerLayer::isUnseen() const {
    // It entered in one frame and was drawn at that frame's end; a touch of the frames after it began before
    // the player could react to the sight.
    constexpr auto kFramesUnseen = 1 + static_cast<std::int64_t>(kUnseenSeconds * engine::kFramesPerSecond);
    return m_arrivedUnasked && engine::Clock::get().frame() - *m_arrivedUnasked < kFramesUnseen;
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
