/*
 * Answers the leave question: the Leave button goes back to the lobby, and either button closes
 * the popup.
 */
#include "minigames/HolidayRewardTip.h"

#include "minigames/ActivityLayer.h"
#include "rewards/RewardServices.h"

using namespace rewards;

void HolidayRewardTip::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.callback("button", this, &HolidayRewardTip::onPress);
}

void HolidayRewardTip::onPress(engine::Node* button) {
    playClickSound();
    // While this flag is set a press only clicks and the popup stays.
    if (gameState().getIsBackToMap()) {
        return;
    }
    if (button->tag() == Leave) {
        ActivityLayer::leaveToLobby();
    }
    removeFromParent();
}
