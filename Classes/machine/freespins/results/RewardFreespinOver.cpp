#include "machine/freespins/results/RewardFreespinOver.h"

#include "dialogs/NodeSetters.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/ResultSteps.h"
#include "rewards/NewRewardVideoControl.h"
#include "state/UserDataCenter.h"
#include "util/JniGameForAndroidNS.h"
#include "util/StringUtil.h"

using namespace machine;

RewardFreespinOver* RewardFreespinOver::create(GameMainLayer* owner) {
    auto* popup =
        engine::loadLayoutAs<RewardFreespinOver>("RewardFreespinOver", "Orchard_RewardFreespinOver");
    if (popup) {
        popup->m_owner = owner;
        popup->playTimeline(gameState().freeSpin.themedResult ? "start2" : "start1");
    }
    return popup;
}

void RewardFreespinOver::bind(engine::LayoutBinder& layout) {
    RoundResultLayer::bind(layout);
    layout.member("lab_coin", m_winLabel);
    layout.member("item_claim", m_videoButton);
    layout.member("item_collect", m_collectButton);
    layout.member("item_close", m_closeButton);
    layout.callback("button", this, &RewardFreespinOver::onButton);
    layout.callback("rebutton", this, &RewardFreespinOver::onReButton);
}

void RewardFreespinOver::onNodeLoaded() {
    RoundResultLayer::onNodeLoaded();
    showWin(StringUtil::toInt64(gameState().getLastWin()));
    offerRepeat();
}

void RewardFreespinOver::onEnter() {
    RoundResultLayer::onEnter();
    observe(JniGameForAndroidNS::kMsgVideoReward, &RewardFreespinOver::rewardVideoCallBack);
    const bool offersVideo = !settings().getBool(Purchases::kBoughtSomethingKey) &&
                             NewRewardVideoControl::SharedNewVideoControl()->getRewardVideoStatus();
    if (offersVideo) {
        JniGameForAndroidNS::sendFirebaseEventName("reward_freespinover_show");
    }
    changeButtonStatus(offersVideo);
    showIf(m_menuNode, true);
    showIf(m_reMenuNode, !gameState().freeSpin.themedResult);
    watchRepeatTime();
    sound().playEffectMusic(ResultSteps::kFanfareSound);
}

void RewardFreespinOver::onExit() {
    RoundResultLayer::onExit();
    gameState().freeSpin.themedResult = false;
}

void RewardFreespinOver::showWin(std::int64_t win) {
    m_roundWin = win;
    ResultSteps::scaleLabel(win, m_winLabel);
    ResultSteps::showAmount(m_winLabel, win);
}

void RewardFreespinOver::changeButtonStatus(bool videoOffered) {
    showIf(m_videoButton, videoOffered);
    showIf(m_collectButton, !videoOffered);
    // The close stands for the collect while the video takes the collect's place; once the collect shows, it
    // would be a second button for the same payment.
    showIf(m_closeButton, videoOffered);
}

bool RewardFreespinOver::acceptPress() {
    if (std::exchange(m_pressGuard, true)) {
        return false;
    }
    after(1, [this] { m_pressGuard = false; });
    return true;
}

void RewardFreespinOver::onButton(engine::Node* sender) {
    playClickSound();
    switch (Button{sender->tag()}) {
    case Button::Video:
        return startVideo();
    case Button::Collect:
        return onBtnCollectOrClose();
    case Button::Close:
        onBtnCollectOrClose();
        return JniGameForAndroidNS::sendFirebaseEventName("reward_freespinover_close");
    }
}

void RewardFreespinOver::onBtnCollectOrClose() {
    if (acceptPress()) {
        collect(m_roundWin, m_roundWin, !m_videoShown);
    }
}

void RewardFreespinOver::onReButton() {
    if (acceptPress()) {
        playClickSound();
        repeatOrBuy();
    }
}

void RewardFreespinOver::startVideo() {
    if (!acceptPress()) {
        return;
    }
    gameState().ads.videoForRewardFreeSpin = true;
    JniGameForAndroidNS::sendFirebaseEventName("reward_freespinover_claim");
    NewRewardVideoControl::SharedNewVideoControl()->showRewardVideo();
    m_videoButton->setEnabled(false);
}

void RewardFreespinOver::rewardVideoCallBack(const engine::Payload& watched) {
    if (!std::exchange(m_videoShown, true) && !watched.isEmpty()) {
        gameState().addLastWin(m_roundWin);
        // The double is owed with the round's win until the collect pays both, so that a game ended in
        // between pays it at the next start.
        UserDataCenter& record = *UserDataCenter::ShareUserDataCenter();
        record.setWaitingRoundWin(record.getWaitingRoundWin() + m_roundWin);
        showWin(2 * m_roundWin);
        showWinInWinBox();
    }
    showIf(m_reMenuNode, false);
    changeButtonStatus(false);
}
