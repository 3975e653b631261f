#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"

/// The last offer to a player who is out of coins: one video a day. Any answer ends the chain of offers.
class LuckyVideoLayer : public Popup<LuckyVideoLayer> {
public:
    static constexpr PopupLayout kLayout{"LuckyVideoLayer", "Orchard_LuckyVideoLayer"};
    enum class Button { No = 0, Yes = 1 };

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void onPress(engine::Node* button);

    rewards::NodeRef m_menu;
};
