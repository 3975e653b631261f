/*
 * Starts a reward video when the watch button is pressed and closes on any press, whether or not a
 * video was started.
 */
#include "minigames/ScratchCardVideo.h"

#include "rewards/NewRewardVideoControl.h"
#include "rewards/RewardServices.h"
#include "tables/CsvUtil.h"

using namespace rewards;

void ScratchCardVideo::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.callback("button", this, &ScratchCardVideo::onPress);
}

void ScratchCardVideo::onNodeLoaded() {
    playEffect("scratch_card_unused.mp3");
}

void ScratchCardVideo::onEnter() {
    CustomerLayer::onEnter();
    fitNarrowScreen(kRoomyFit);
}

void ScratchCardVideo::onPress(engine::Node* button) {
    playClickSound();
    NewRewardVideoControl* videos = NewRewardVideoControl::SharedNewVideoControl();
    // Readiness is asked again here, since it may have changed after noChance opened the offer.
    if (button->tag() == kWatchTag && CsvUtil::sharedCsvUtil()->getMapAdsSize() != 0 &&
        videos->getRewardVideoStatus()) {
        // No card is added at this point: these marks only record in the game state what the video
        // was started for.
        gameState().ads.videoForScratchCard = true;
        gameState().ads.videoFromButton = true;
        videos->showRewardVideo();
        gameState().setCurrRewardVideoScene(REWARD_VIDEO_CALLBACK_SCENE::ScratchCard);
        JniGameForAndroidNS::sendFirebaseEventName("scratchcard_video_times");
    }
    removeFromParent();
}
