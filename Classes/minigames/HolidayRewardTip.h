#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"

/// Asks a player who still has spins whether to leave the holiday slot. The spins stay for a later visit.
class HolidayRewardTip : public Popup<HolidayRewardTip> {
public:
    static constexpr PopupLayout kLayout{"HolidayRewardTip", "HolidayRewardTip"};
    enum Button { Leave = 0, Stay = 1 };

    void bind(engine::LayoutBinder& layout) override;

private:
    void onPress(engine::Node* button);

    rewards::MenuRef m_menu;
};
