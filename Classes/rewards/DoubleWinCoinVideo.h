#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"

/// Offers, for twelve seconds, a video that pays the last win once more. The machine screen pays it.
class DoubleWinCoinVideo : public Popup<DoubleWinCoinVideo> {
public:
    static constexpr PopupLayout kLayout{"DoubleWinCion", "Orchard_DoubleWinnings"};
    /// Settings keys: the offers closed today, and the earliest time of the next one.
    static constexpr const char* kTimesKey = "double_win_coin_video_times";
    static constexpr const char* kNextTimeKey = "double_win_coin_video_show_time";

    enum class Button { Close = 0, Watch = 1 };

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    static constexpr int kSeconds = 12;

    void tick();
    void onPress(engine::Node* button);
    void watch();

    rewards::MenuRef m_menu;
    rewards::LabelRef m_coinLabel;
    rewards::NodeRef m_clockHolder;
    rewards::SpriteRef m_count;
    int m_secondsLeft = kSeconds;
};
