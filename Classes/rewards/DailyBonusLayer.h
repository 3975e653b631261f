#pragma once

#include "dialogs/CountUp.h"
#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"

#include <array>

/// The bonus of the day's first visit: the wheel's amount, raised by the VIP bonus and by the streak of days.
/// It closes only by being collected.
class DailyBonusLayer : public Popup<DailyBonusLayer> {
public:
    static constexpr PopupLayout kLayout{"DailyBonusLayer", "Orchard_DailyBonusLayer"};
    /// Settings keys: the time of the last collect, and the days in a row that were collected, up to 7.
    static constexpr const char* kLastCollectKey = "last_collect_daily_time";
    static constexpr const char* kStreakKey = "continue_collect_days";
    static constexpr int kDays = 7;

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override { unobserveAll(); }

private:
    void reportStreak() const;
    void fitContent();
    void addEffect();
    void autoStartSpin();
    void playVoice();
    void updateLayer();
    void playDailyBonusMoveAnima();
    void updateDailyBonus();
    void playDailyVipInfoTipAnima();
    void updateVipBonus();
    void updateMultip();
    void addWinCoinAndTotalWin();
    void playCollectAnima();
    void onPressCollect();
    void delayUpdateCoin();

    rewards::MenuRef m_menu;
    rewards::NodeRef m_main, m_left, m_bottom, m_wheelHolder, m_buttonMask;
    rewards::LabelRef m_todayLabel, m_vipLabel, m_multiplierLabel, m_totalLabel;
    std::array<rewards::SpriteRef, kDays> m_days;
    std::array<rewards::NodeRef, 2> m_gemMarks;
    CountUp m_countUp{*this};

    float m_contentScale = 1;
    int m_dayIndex = 0;
    int m_vipPercent = 0;
    bool m_paysGems = false;
    std::int64_t m_amount = 0;
};
