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

#include <algorithm>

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
    if (m_collectButton) {
        m_collectPlace = m_collectButton->position();
    }
}

void RewardFreespinOver::onEnter() {
    RoundResultLayer::onEnter();
    observe(JniGameForAndroidNS::kMsgVideoReward, &RewardFreespinOver::rewardVideoCallBack);
    const bool offersVideo = !settings().getBool(Purchases::kBoughtSomethingKey) &&
                             NewRewardVideoControl::SharedNewVideoControl()->getRewardVideoStatus();
    if (offersVideo) {
        JniGameForAndroidNS::sendFirebaseEventName("reward_freespinover_show");
    }
    showIf(m_menuNode, true);
    showIf(m_reMenuNode, !gameState().freeSpin.themedResult);
    changeButtonStatus(offersVideo);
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
    placeCollect();
}

// The buttons' room holds the video's button over the smaller close. The collect alone in the middle of it
// would leave half of that room empty under it, a gap over RESPIN where a button seems to be missing; so it
// stands midway between the win and RESPIN instead. Without RESPIN the window ends under the buttons' room,
// and the collect keeps its place in the middle of it.
void RewardFreespinOver::placeCollect() {
    if (!m_collectButton) {
        return;
    }
    m_collectButton->setPosition(m_collectPlace);
    const engine::Node* respin =
        m_reMenu && !m_reMenu->children().empty() ? m_reMenu->children().front().get() : nullptr;
    const engine::Node* well = m_winLabel ? m_winLabel->parent() : nullptr;
    const engine::Node* space = m_collectButton->parent();
    if (!m_collectButton->isVisible() || !m_reMenuNode || !m_reMenuNode->isVisible() || !respin || !well ||
        !space) {
        return;
    }
    // The well is a group of no size of its own: its foot is its picture's.
    float foot = well->worldPosition().y;
    for (const auto& child : well->children()) {
        foot = std::min(foot, child->worldBounds().minY());
    }
    const engine::Vec2 centre = m_collectButton->worldBounds().center();
    const float midway = (foot + respin->worldBounds().maxY()) / 2;
    const engine::Vec2 shift = space->toLocal({centre.x, midway}) - space->toLocal(centre);
    m_collectButton->setPosition(m_collectPlace + shift);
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
