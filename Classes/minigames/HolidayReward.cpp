/*
 * Shows what a boxed prize holds and reports the press on its button by kMsgCollect, granting
 * nothing itself. create() notes the place in the spin's list, bind() ties the labels and the
 * button, onEnter() fetches the reward and starts its timeline and sound, and fillLabels() writes
 * the amounts a moment later. One layout serves the three prize types, and the reward's type picks
 * the labels in use.
 */
#include "minigames/HolidayReward.h"

#include "rewards/RewardServices.h"

#include <fmt/printf.h>

using namespace rewards;

namespace {

/// The place that `create` names; the popup reads it as it goes on stage.
struct ShownReward {
    int index = 0;
};

int& shownIndex() {
    return engine::Registry::get<ShownReward>().index;
}

} // namespace

HolidayReward* HolidayReward::create(engine::Node* owner, int rewardIndex) {
    // Set before createFrom(), since the popup is handed no place and reads it from here.
    shownIndex() = rewardIndex;
    return createFrom(kLayout.file, owner);
}

void HolidayReward::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu", m_menu);
    // All nine labels are bound whatever the prize, as its type is not known before onEnter().
    layout.member("lab_gift_vippoint", m_giftVip);
    layout.member("lab_gift_diamond", m_giftGems);
    layout.member("lab_gift_respin", m_giftRespin);
    layout.member("lab_egg_vippoint", m_eggVip);
    layout.member("lab_egg_coin", m_eggCoins);
    layout.member("lab_egg_wheel", m_eggWheels);
    layout.member("lab_sock_coin", m_sockCoins);
    layout.member("lab_sock_diamond", m_sockGems);
    layout.member("lab_sock_double", m_sockDouble);
    layout.callback("button", this, &HolidayReward::onPress);
}

void HolidayReward::onEnter() {
    constexpr float kLabelDelay = 0.1f;
    CustomerLayer::onEnter();
    // Kept as a member, so fillLabels() works on the same reward even if another popup has changed
    // the place since.
    m_reward = DataCenter::SharedDataCenter()->getActivityDataManager()->getCurrRewardInfo(shownIndex());
    switch (m_reward.type) {
    case ACTIVITY_REWARD_TYPE::GiftBox:
        playTimeline("reward_gift");
        playEffect("activity_gift_box.mp3");
        break;
    case ACTIVITY_REWARD_TYPE::GoldenEgg:
        playTimeline("reward_egg");
        playEffect("activity_golden_eggs.mp3");
        break;
    case ACTIVITY_REWARD_TYPE::Sock:
        playTimeline("reward_sock");
        playEffect("activity_sock.mp3");
        break;
    // Other types get no timeline, sound or amounts, but the button still posts.
    default:
        break;
    }
    scheduleOnce(&HolidayReward::fillLabels, kLabelDelay);
}

void HolidayReward::fillLabels() {
    switch (m_reward.type) {
    case ACTIVITY_REWARD_TYPE::GiftBox:
        showAmount(m_giftVip, m_reward.vipPoints);
        showAmount(m_giftGems, m_reward.diamonds);
        setLabel(m_giftRespin, fmt::sprintf("%dmin", m_reward.respinMinutes));
        break;
    case ACTIVITY_REWARD_TYPE::GoldenEgg:
        showAmount(m_eggVip, m_reward.vipPoints);
        showAmount(m_eggCoins, m_reward.coins);
        showAmount(m_eggWheels, m_reward.wheels);
        break;
    case ACTIVITY_REWARD_TYPE::Sock:
        showAmount(m_sockCoins, m_reward.coins);
        showAmount(m_sockGems, m_reward.diamonds);
        setLabel(m_sockDouble, fmt::sprintf("%dmin", m_reward.doubleExpMinutes));
        break;
    default:
        break;
    }
}

void HolidayReward::onPress() {
    playClickSound();
    // Posted while the popup is still in place; it removes itself last.
    engine::post(kMsgCollect);
    removeFromParent();
}
