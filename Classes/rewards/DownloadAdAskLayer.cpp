/*
 * Puts the coins of a lobby video on a label and takes a single answer. Watch tries to start the
 * video, shows a notice if that fails, and posts that the offer was answered in both cases.
 */
#include "rewards/DownloadAdAskLayer.h"

#include "rewards/NewRewardVideoControl.h"
#include "rewards/NoRewardVideo.h"
#include "rewards/RewardServices.h"
#include "rewards/VideoReward.h"

using namespace rewards;

void DownloadAdAskLayer::bind(engine::LayoutBinder& layout) {
    NoticeLayer::bind(layout);
    layout.member("coinLabel", m_coinLabel);
}

void DownloadAdAskLayer::onNodeLoaded() {
    showAmount(m_coinLabel, VideoReward::kLobbyCoins);
}

void DownloadAdAskLayer::onPress(engine::Node* button) {
    // The flag is set and tested in one step, so further presses do nothing.
    if (std::exchange(m_isPressed, true)) {
        return;
    }
    if (static_cast<Button>(button->tag()) == Button::Watch) {
        showAdLayer();
    }
    clickAndRemove();
}

void DownloadAdAskLayer::showAdLayer() {
    if (!NewRewardVideoControl::showFromButton(REWARD_VIDEO_CALLBACK_SCENE::Download,
                                               "download_ads_click_times")) {
        NoRewardVideo::open(parent());
    }
    engine::post(RewardMessage::kDownloadVideoAnswered);
}
