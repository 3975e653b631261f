#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"

/// Three coin packages, on offer for one hour and bought at most once. It closes when the hour is over, but
/// not while the store is open.
class TimedPromotion : public Popup<TimedPromotion> {
public:
    static constexpr PopupLayout kLayout{"TimedPromotion", "TimedPromotion"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void tick();
    void showTime();
    void onPress(engine::Node* button);
    void buyCallBack(bool paid);
    void delayBuyTime();

    rewards::LabelRef m_timeLabel;
    rewards::NodeRef m_menu;
    int m_secondsLeft = 0;
};
