/*
 * Plays a bubble's timeline, then its closing one after the given seconds or on an earlier call,
 * and removes the node when that ends.
 */
#include "tournaments/RemindBoxNode.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "state/AmountText.h"
#include "store/StoreMessages.h"

RemindBoxNode* RemindBoxNode::create() {
    return engine::loadLayoutAs<RemindBoxNode>("RemindBoxNode", "Orchard_RemindBoxNode");
}

void RemindBoxNode::bind(engine::LayoutBinder& layout) {
    layout.member("add_coin", m_coins);
}

void RemindBoxNode::playAnimation(const std::string& timeline, float seconds) {
    m_timeline = timeline;
    playTimeline(timeline);
    scheduleOnce(&RemindBoxNode::disappear, seconds);
}

void RemindBoxNode::disappear() {
    // The timer may still fire after an early close; the flag keeps it from posting the message
    // twice.
    if (std::exchange(m_isClosing, true)) {
        return;
    }
    // The bubble "piggy" closes with "piggy2".
    playTimeline(m_timeline + "2");
    onTimelineEnd([this] {
        engine::post(StoreMessage::kShowRemindBox);
        removeFromParent();
    });
}

void RemindBoxNode::initCoinNum(std::int64_t coins) {
    m_coins->setText(AmountText::changeNumToString(coins));
}
