/*
 * Carries a video's coins from debt to payment: the amount is recorded as owed once the layout has
 * loaded, counted up on the label, and paid when collect is pressed. The lobby's amount is the
 * default, which setLabCoin replaces.
 */
#include "rewards/NewVideoReward.h"

#include "engine/actions/Actions.h"
#include "rewards/RewardServices.h"
#include "rewards/VideoReward.h"
#include "util/SceneManage.h"

using namespace rewards;

NewVideoReward* NewVideoReward::create(engine::Node* opener) {
    // Reading the flag also clears it, so the new layout serves one reward per setting.
    const bool isNew = std::exchange(gameState().ads.newVideoLayout, false);
    return createFrom(isNew ? RewardVideoLayer::kNewLayoutFile : kLayout.file, opener);
}

void NewVideoReward::setLabCoin() {
    // Call this after the layout has loaded, since onNodeLoaded sets the lobby's amount, and
    // before the count starts, which takes its target from m_reward.
    m_reward = VideoReward::kMachineCoins;
    VideoReward::owe(m_reward);
    showAmount(m_coinLabel, m_reward);
}

void NewVideoReward::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn2", m_menu);
    layout.member("lable_coin", m_coinLabel);
    layout.callback("button", this, &NewVideoReward::onPress);
}

void NewVideoReward::onNodeLoaded() {
    m_reward = VideoReward::kLobbyCoins;
    VideoReward::owe(m_reward);
    showAmount(m_coinLabel, 0);
}

void NewVideoReward::onEnter() {
    constexpr float kCountDelay = 1.8f;
    constexpr float kPressDelay = 2;
    CustomerLayer::onEnter();
    playTimeline("collect");
    scheduleOnce(&NewVideoReward::startCount, kCountDelay);
    after(kPressDelay, [this] { m_mayPress = true; });
}

void NewVideoReward::startCount() {
    // Twenty steps a second, about 267,000 coins.
    m_countUp.start({.to = m_reward, .step = 13'333, .interval = 0.05f, .show = [this](std::int64_t shown) {
                         playEffect("Orchard_sound_coin_win_rotation.mp3");
                         showAmount(m_coinLabel, shown);
                     }});
}

void NewVideoReward::onPress(engine::Node* button) {
    constexpr float kCloseDelay = 0.5f;
    // The tag is tested first, so another button does not use up the permission; the exchange lets
    // one collect through and no second payment.
    if (button->tag() != kCollectTag || !std::exchange(m_mayPress, false)) {
        return;
    }
    // A press may come while the count still runs; without the stop, its next step would overwrite
    // the full amount.
    m_countUp.stop();
    showAmount(m_coinLabel, m_reward);
    playClickSound();
    playRewardSound();
    VideoReward::pay(m_reward);
    if (SceneManage::GetSceneIdCurr() == eSceneId::Machine) {
        announceInMachine();
    } else if (SceneManage::GetSceneIdCurr() == eSceneId::Lobby) {
        announceInLobby();
        engine::post(RewardMessage::kShowRateSale);
    }
    run(act::after(0.2f, act::scaleTo(0.7f, 0.3f)));
    scheduleOnce(&NewVideoReward::close, kCloseDelay);
}

void NewVideoReward::close() {
    continueLobbyPopups();
    engine::purgeLoaders();
    remove();
}
