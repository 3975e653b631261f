/*
 * Runs the lobby's rewarded videos from offer to reward. A poll every two seconds waits until a
 * video can be offered, then lights the chest and stops itself; starting a video turns the chest
 * back to waiting and polls again. Chest, login and inbox starts all go through `markClicked`,
 * whose flags tell `addVidioReward` that the result is the lobby's to reward. A watched video then
 * leads, after half a second, to one of two reward popups.
 */
#include "lobby/bar/VideoButton.h"

#include "dialogs/NodeSetters.h"
#include "dialogs/TouchWatch.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "lobby/LobbyServices.h"
#include "lobby/MainMenuSceneFixLayer.h"
#include "minigames/LobbyMiniGames.h"
#include "net/DownloadLayer.h"
#include "rewards/DownloadAdAskLayer.h"
#include "rewards/NewRewardVideoControl.h"
#include "rewards/NewVideoReward.h"
#include "rewards/NoRewardVideo.h"
#include "rewards/RewardMessages.h"
#include "rewards/VideoReward.h"
#include "social/InboxMode.h"
#include "state/RewardMarks.h"
#include "util/JniGameForAndroidNS.h"

#include <cmath>

namespace {

constexpr float kPollSeconds = 2;
constexpr float kRewardDelay = 0.5f;
constexpr const char* kTelevision = "Orchard_tv.png";
constexpr engine::Vec2 kTelevisionOffset{-45, 5};
constexpr const char* kMsgPlayInboxVideo = "play_inbox_video";

/// Spreads the rest of the bar's right-hand group over the span that it had with the video's button, its
/// inner end, where the group's outer end stays: the button's going leaves no hole beside the store. What
/// stands with an item (its name, its words, its effects) moves as far as the item.
void closeRanks(const engine::Node& gone, engine::Node& items, engine::Node& group) {
    // The leaving button's x is the end of the span that has to be filled. The copy matters, since
    // `spread` compares with it while nodes are being moved.
    const float inner = gone.position().x;
    float outer = inner;
    float nearest = 0;
    bool found = false;
    for (const auto& item : items.children()) {
        const float x = item->position().x;
        if (item.get() == &gone) {
            continue;
        }
        if (std::abs(x - inner) > std::abs(outer - inner)) {
            outer = x;
        }
        if (!found || std::abs(x - inner) < std::abs(nearest - inner)) {
            nearest = x;
            found = true;
        }
    }
    // With no other item, or with just one, there is no distance between nearest and outer to
    // stretch, and the division below would be by zero.
    if (!found || nearest == outer) {
        return;
    }
    // With the gone button at 100 and the others at 200, 300 and 400, outer is 400, nearest is 200
    // and the stretch is -300 / -200 = 1.5. The item at 200 goes to 400 - 200 * 1.5 = 100, the one
    // at 300 goes to 250, and the one at 400 stays.
    const float stretch = (inner - outer) / (nearest - outer);
    const auto spread = [&](engine::Node& node) {
        const engine::Vec2 at = node.position();
        // What stands within half a point of the gone button belongs to it and is left there, the
        // button itself included.
        if (std::abs(at.x - inner) > 0.5f) {
            node.setPosition({outer + (at.x - outer) * stretch, at.y});
        }
    };
    for (const auto& item : items.children()) {
        spread(*item);
    }
    for (const auto& node : group.children()) {
        // The children of `items` have moved already; moving their parent too would shift them
        // twice. The same numbers serve both levels, so the two must share one x axis.
        if (node.get() != &items) {
            spread(*node);
        }
    }
}

} // namespace

void VideoButton::build() {
    const auto& m = m_lobby.members();
    // Without a rewarded effect that hangs in the scene there is nothing to place the television
    // by, and `m_tvSprite` stays null. A player who has bought gets none either.
    if (!lobby::hasEverBought() && m.rewardEffect && m.rewardEffect->parent()) {
        m_tvSprite = engine::create<engine::Sprite>(kTelevision);
        m_tvSprite->setPosition(m.rewardEffect->position() + kTelevisionOffset);
        m.rewardEffect->parent()->addChild(m_tvSprite);
    }
    if (!m_isPollingVideo) {
        startPolling();
    }
}

void VideoButton::enter() {
    m_lobby.observe(JniGameForAndroidNS::kMsgVideoReward, this, &VideoButton::addVidioReward);
    m_lobby.observe(RewardMessage::kDownloadVideoAnswered, this, &VideoButton::resetRewardVideoStatus);
    m_lobby.observe(DownloadLayer::kMsgVideoTip, this, &VideoButton::showDownloadAdAskLayer);
    m_lobby.observe(RewardMessage::kPlayRewardVideo, this, &VideoButton::showVideo);
    m_lobby.observe(kMsgPlayInboxVideo, this, &VideoButton::showInboxVideo);
}

void VideoButton::startPolling() {
    m_isPollingVideo = true;
    m_lobby.schedule(this, &VideoButton::updateCheckAppRewardVideo, kPollSeconds);
}

void VideoButton::updateCheckAppRewardVideo() {
    // Nothing changes until a video can be offered; the next tick asks again.
    if (!NewRewardVideoControl::canOffer()) {
        return;
    }
    const auto& m = m_lobby.members();
    showIf(m.videoRedDot, true);
    showIf(m.rewardEffect, true);
    showIf(m.videoCoinLabel, false);
    // Cleared together with the schedule below, so that `resetRewardVideoStatus` sees that it has
    // to start a new poll.
    m_isPollingVideo = false;
    engine::post(RewardMessage::kReloadVideoMail);
    // Stops the poll that `showVideo` scheduled as well, since that one runs this same method.
    m_lobby.unschedule(this, &VideoButton::updateCheckAppRewardVideo);
}

void VideoButton::showWaiting() {
    const auto& m = m_lobby.members();
    showIf(m.videoRedDot, false);
    showIf(m.rewardEffect, false);
    showIf(m.videoCoinLabel, true);
}

void VideoButton::resetRewardVideoStatus() {
    showWaiting();
    // A poll that is already running goes on; only the look is reset.
    if (!m_isPollingVideo) {
        startPolling();
    }
}

void VideoButton::removeRewardVideo() {
    if (!lobby::hasEverBought()) {
        return;
    }
    const auto& m = m_lobby.members();
    // The ranks close while the button still shows, and only if its parent hangs directly in the
    // right-hand group, because `closeRanks` moves the children of both.
    if (m.rewardVideo && m.rewardVideo->isVisible() && m.rewardVideo->parent() && m.downRight &&
        m.rewardVideo->parent()->parent() == m.downRight.get()) {
        closeRanks(*m.rewardVideo, *m.rewardVideo->parent(), *m.downRight);
    }
    showIf(m.videoRedDot, false);
    showIf(m.rewardVideo, false);
    showIf(m.rewardEffect, false);
    showIf(m_tvSprite, false);
    showIf(m.videoCoinLabel, false);
    // A poll left running would light the red dot and the effect again at the next video on offer,
    // since it doesn't ask whether the player has bought.
    m_lobby.unschedule(this, &VideoButton::updateCheckAppRewardVideo);
    m_isPollingVideo = false;
}

void VideoButton::markClicked() {
    lobby::gameState().ads.videoFromButton = true;
    m_isVideoClicked = true;
    lobby::storeFlag(kClickedKey);
}

void VideoButton::press() {
    // A started video stays pending until its result arrives in `addVidioReward`; presses in the
    // meantime are dropped.
    if (m_isVideoClicked) {
        return;
    }
    markClicked();
    playClickSound();
    if (NewRewardVideoControl::showFromButton(REWARD_VIDEO_CALLBACK_SCENE::Chest, "chest_ads_click_times")) {
        showWaiting();
        startPolling();
        return;
    }
    // No video came up, so no result will clear the flag, and the check at the top would refuse
    // the next press.
    m_isVideoClicked = false;
    NoRewardVideo::open(&m_lobby);
}

void VideoButton::showVideo() {
    markClicked();
    NewRewardVideoControl::SharedNewVideoControl()->showRewardVideo();
    showWaiting();
    // Makes `delaytimeShowVideoReward` open the login's popup instead of the chest's.
    lobby::gameState().ads.videoForLogin = true;
    // Polls without counting as the chest's poll, so the chest may start its own.
    m_lobby.schedule(this, &VideoButton::updateCheckAppRewardVideo, kPollSeconds);
    lobby::gameState().setCurrRewardVideoScene(REWARD_VIDEO_CALLBACK_SCENE::Login);
    JniGameForAndroidNS::sendFirebaseEventName("login_ads_click_times");
}

void VideoButton::showInboxVideo() {
    markClicked();
    // The inbox hears of the video only if it did come up; the waiting look and the poll follow
    // either way.
    if (NewRewardVideoControl::SharedNewVideoControl()->showRewardVideo()) {
        InboxMode::SharedInboxMode()->noteVideoShowing();
    }
    showWaiting();
    startPolling();
    lobby::gameState().setCurrRewardVideoScene(REWARD_VIDEO_CALLBACK_SCENE::Inbox);
    JniGameForAndroidNS::sendFirebaseEventName("inbox_ads_click_times");
}

void VideoButton::addVidioReward(const engine::Payload& watched) {
    // The scratch cards are asked first, for a watched video and an unwatched one alike. What they
    // take goes no further.
    if (LobbyMiniGames::takeScratchCardVideo(&m_lobby, !watched.isEmpty())) {
        return;
    }
    // A video that another feature started is that feature's to reward.
    if (!lobby::gameState().ads.videoFromButton && !m_isVideoClicked) {
        return;
    }
    // The result is in, so the chest answers presses again, whether or not the video was watched
    // to a reward.
    m_isVideoClicked = false;
    if (!watched.isEmpty()) {
        m_lobby.scheduleOnce(this, &VideoButton::delaytimeShowVideoReward, kRewardDelay);
    } else {
        // For a watched video the inbox is told later, together with the reward.
        InboxMode::SharedInboxMode()->noteVideoEnded();
    }
}

void VideoButton::delaytimeShowVideoReward() {
    // The welcome mail of the inbox goes in one step with the reward of its video, which the popup owes
    // from the moment it shows.
    const RewardMarks::Paying paying({});
    InboxMode::SharedInboxMode()->noteVideoEnded();
    DataCenter& data = lobby::gameState();
    if (data.ads.videoForLogin) {
        showWaiting();
        if (auto* reward = NewVideoReward::create(&m_lobby)) {
            m_lobby.addChild(reward);
        }
        // Cleared even if the popup could not be made, so that the next chest or inbox video gets
        // `VideoReward`.
        data.ads.videoForLogin = false;
    } else {
        VideoReward::open(&m_lobby);
    }
    // Comes after the popup in both branches, for the scene that was set when the video started.
    data.handleRewardVideoCallBackScene();
}

void VideoButton::showDownloadAdAskLayer() {
    m_lobby.scheduleOnce(this, &VideoButton::showDownloadAdAskDelayLayer, kRewardDelay);
}

void VideoButton::showDownloadAdAskDelayLayer() {
    // Asked when the delay is over, since the player may have bought, or the video may have gone,
    // within that half second.
    if (lobby::hasEverBought() || !NewRewardVideoControl::canOffer()) {
        return;
    }
    // The offer comes over the lobby alone: a popup that came up meanwhile, a sale that the lobby offered as
    // the player touched the machine, keeps the screen, where the offer piled over it.
    if (TouchWatch::popupIsUp()) {
        return;
    }
    // The event is counted only for a question that did come up.
    if (auto* ask = DownloadAdAskLayer::create()) {
        m_lobby.addChild(ask);
        JniGameForAndroidNS::sendFirebaseEventName("download_ads_trigger_times");
    }
}
