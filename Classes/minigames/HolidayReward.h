#pragma once

#include "dialogs/CustomerLayer.h"
#include "minigames/ActivityDataManager.h"
#include "rewards/RewardNodes.h"

/// The prize of a gift box, golden egg or sock of the holiday slot. Its button has the screen grant it.
class HolidayReward : public Popup<HolidayReward> {
public:
    static constexpr PopupLayout kLayout{"HolidayReward", "HolidayReward"};
    static constexpr const char* kMsgCollect = "collect_holiday_reward";

    /// Shows the reward at that place of the spin's list. The last one created names the place for all.
    static HolidayReward* create(engine::Node* owner, int rewardIndex);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

private:
    void fillLabels();
    void onPress();

    rewards::MenuRef m_menu;
    rewards::LabelRef m_giftVip, m_giftGems, m_giftRespin, m_eggVip, m_eggCoins, m_eggWheels, m_sockCoins,
        m_sockGems, m_sockDouble;
    ActivityRewardInfo m_reward;
};
