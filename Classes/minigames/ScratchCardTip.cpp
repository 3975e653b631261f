/*
 * Plays its sound as it loads, and on the button press stores the time and prompts the card popup
 * to move on.
 */
#include "minigames/ScratchCardTip.h"

#include "minigames/ScratchCards.h"
#include "rewards/RewardServices.h"

using namespace rewards;

void ScratchCardTip::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.callback("button", this, &ScratchCardTip::onPress);
}

void ScratchCardTip::onNodeLoaded() {
    playEffect("scratch_card_unused.mp3");
}

void ScratchCardTip::onEnter() {
    CustomerLayer::onEnter();
    fitNarrowScreen(kRoomyFit);
}

void ScratchCardTip::onPress() {
    playClickSound();
    storeInt(ScratchCards::kLastShownKey, DataCenter::getCurrSystemTime());
    // noChance has set m_closeAfterCard, so once kFirstFinishedKey is stored this makes initData
    // close the card popup.
    engine::post(ScratchCards::kMsgNextCard);
    removeFromParent();
}
