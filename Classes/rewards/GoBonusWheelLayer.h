#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"

/// Asks a player who is out of coins whether to go to the bonus wheel.
class GoBonusWheelLayer : public Popup<GoBonusWheelLayer> {
public:
    static constexpr PopupLayout kLayout{"go_2_bonus_wheel", "Orchard_GoBonusWheelLayer"};
    enum class Button { No = 0, Yes = 1 };

    void bind(engine::LayoutBinder& layout) override;

private:
    void onPress(engine::Node* button);
    void decline();

    rewards::NodeRef m_menu;
};
