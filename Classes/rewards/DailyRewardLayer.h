#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"

#include <array>

/// A calendar of seven days in a row, each with a larger reward. A missed day starts it again.
class DailyRewardLayer : public Popup<DailyRewardLayer> {
public:
    static constexpr PopupLayout kLayout{"DailyRewardLayer", "DailyBonusReward"};
    /// Settings key: the local day of the year of the last collect, from 0.
    static constexpr const char* kLastDayKey = "today";
    static constexpr int kDays = 7;

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void highlightToday();
    void onPressCollect();
    void report() const;
    void playRotaryMusic();
    void removeSelf();

    std::array<rewards::LabelRef, kDays> m_captions, m_amounts, m_spins;
    std::array<rewards::SpriteRef, kDays> m_captionPlates, m_amountPlates;
    rewards::LabelRef m_collectedSpins, m_dayNumber;
    rewards::MenuRef m_menu;
    int m_day = 0;
};
