/*
 * Asks a yes or no question and acts on the answer: yes tries a video, and either answer finishes
 * the chain of offers and removes the popup.
 */
#include "rewards/LuckyVideoLayer.h"

#include "rewards/NewRewardVideoControl.h"
#include "rewards/NoRewardVideo.h"
#include "rewards/RewardServices.h"
#include "store/NoCoinProcessManager.h"

using namespace rewards;

void LuckyVideoLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    layout.callback("button", this, &LuckyVideoLayer::onPress);
}

void LuckyVideoLayer::onNodeLoaded() {
    if (NewRewardVideoControl::canOffer()) {
        host::sendFirebaseEventName("luckyvideo_trigger_times");
    }
}

void LuckyVideoLayer::onPress(engine::Node* button) {
    playClickSound();
    const bool accepted = static_cast<Button>(button->tag()) == Button::Yes;
    NoCoinProcessManager::noteStep("video", accepted ? "yes" : "no");
    if (accepted) {
        // Stored before the video is tried, so a yes counts even when none can be shown.
        storeInt(NoCoinProcessManager::kLastVideoTimeKey, now());
        if (!NewRewardVideoControl::showFromButton(REWARD_VIDEO_CALLBACK_SCENE::LuckyVideo,
                                                   "luckyvideo_ads_click_times")) {
            // Opened on the parent, as this popup is about to go.
            NoRewardVideo::open(parent());
        }
    }
    gameState().getNoCoinProcessManager()->finish();
    remove();
}
