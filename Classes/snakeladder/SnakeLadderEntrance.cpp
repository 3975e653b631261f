/*
 * Takes presses on the event's lobby nodes and leads on to the board list, the board or a call to
 * the Android side. The openers called here check again that the event is open, so a press after
 * its end adds nothing. Closing the announcement also feeds the lobby's chain of sale popups.
 */
#include "snakeladder/SnakeLadderEntrance.h"

#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "snakeladder/SnakeLadderEvent.h"
#include "state/DataCenter.h"
#include "store/StoreMessages.h"
#include "util/JniGameForAndroidNS.h"

SnakeLadderEnterLevelListNode* SnakeLadderEnterLevelListNode::create() {
    return engine::loadLayoutAs<SnakeLadderEnterLevelListNode>("SnakeLadderEnterLevelListNode",
                                                               "SnakeLadder/ru_kou_1");
}

void SnakeLadderEnterLevelListNode::bind(engine::LayoutBinder& layout) {
    SnakeLadderNode::bind(layout);
    layout.member("timecountdown", m_timeLeft);
}

void SnakeLadderEnterLevelListNode::onEnter() {
    SnakeLadderNode::onEnter();
    // snakeLadderIsOpen() posts this when it finds the event closed, so a button left over from
    // before the end goes away.
    observe(SnakeMessage::kRemoveEntrance, [this] { removeFromParent(); });
    snake::showTimeLeft(*this, m_timeLeft);
}

void SnakeLadderEnterLevelListNode::buttonClicked(SnakeButton button) {
    if (button == SnakeButton::Entrance) {
        snake::noteClick({{"trigger", "DiceBtn"}, {"scene", "Hall"}});
        addSnakeLadderLevelListLayer(parent());
    }
}

void SnakeLadderActivityLayer::onNodeLoaded() {
    snake::reportClick({{"Trigger", "Login"}, {"ui", "Entrance"}});
}

void SnakeLadderActivityLayer::buttonClicked(SnakeButton button) {
    if (button == SnakeButton::Close) {
        // The exchange sets the flag and gives its old value, so only the first close posts the
        // next sale; later ones find it true.
        if (!std::exchange(DataCenter::SharedDataCenter()->popups.snakeLadderShown, true)) {
            engine::post(StoreMessage::kShowNextSale);
        }
        snake::reportClose("Entrance");
        remove();
    } else if (button == SnakeButton::Play) {
        snake::noteClick({{"Trigger", "Entrance"}});
        // The board goes to the popup's own parent, so it is added before the popup removes
        // itself.
        addSnakeLadderLayer(parent());
        remove();
    }
}

void SnakeLadderUpdateLayer::buttonClicked(SnakeButton button) {
    if (button == SnakeButton::Dismiss) {
        remove();
    } else if (button == SnakeButton::Update) {
        JniGameForAndroidNS::rateUsForSetting();
    }
}
