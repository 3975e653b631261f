/*
 * Offers a reward video in one of two layouts, picked by a remote setting. Watching posts the
 * request to play; closing goes on with the lobby's popups and, if the video was due, saves it to
 * the inbox first.
 */
#include "rewards/RewardVideoLayer.h"

#include "rewards/RewardServices.h"
#include "social/InboxMode.h"
#include "util/FirebaseCenter.h"

using namespace rewards;

RewardVideoLayer* RewardVideoLayer::create(engine::Node* opener) {
    if (FirebaseCenter::SharedFirebaseCenter()->getABTestRemoteConfigValue("Login_Reward_Show") == "new") {
        gameState().ads.newVideoLayout = true;
        return createFrom(kNewLayoutFile, opener);
    }
    return createFrom(kLayout.file, opener);
}

void RewardVideoLayer::onNodeLoaded() {
    // Read once on loading, so closing acts on the state at opening even if the setting changes
    // meanwhile.
    m_wasDue = settings().getBool(kDueKey);
}

void RewardVideoLayer::onPress(engine::Node* button) {
    const auto pressed = static_cast<Button>(button->tag());
    // Other tags are dropped before the click sound and the removal, so they leave the popup open.
    if (pressed != Button::Watch && pressed != Button::Close) {
        return;
    }
    playClickSound();
    engine::purgeLoaders();
    if (pressed == Button::Watch) {
        engine::post(RewardMessage::kPlayRewardVideo);
        engine::post(RewardMessage::kReloadVideoMail);
    } else {
        if (m_wasDue) {
            InboxMode::SharedInboxMode()->saveRewardVideo();
            engine::post(InboxMode::kMsgCountChanged);
        }
        continueLobbyPopups();
    }
    remove();
}
