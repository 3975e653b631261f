#pragma once

#include "dialogs/Notices.h"
#include "rewards/RewardNodes.h"

/// Thanks the player for updating the app, with coins.
class UpdateRewardLayer : public Popup<UpdateRewardLayer, NoticeLayer> {
public:
    static constexpr PopupLayout kLayout{"UpdateRewardLayer", "Orchard_UpdateRewardLayer"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onPress(engine::Node* button) override;

private:
    rewards::NodeRef m_coinLabel;
};
