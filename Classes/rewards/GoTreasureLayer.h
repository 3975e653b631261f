#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"

/// Offers the trip from a machine straight to the bonus wheel; going saves the player and clears the machine.
class GoTreasureLayer : public Popup<GoTreasureLayer> {
public:
    static constexpr PopupLayout kLayout{"GoTreasureLayer", "GoTreasureLayer"};
    enum class Button { Go = 1, Close = 2 };

    void bind(engine::LayoutBinder& layout) override;

private:
    void onPress(engine::Node* button);

    rewards::NodeRef m_menu;
};
