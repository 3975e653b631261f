#pragma once

#include "dialogs/Notices.h"
#include "rewards/RewardNodes.h"

/// Thanks the player for updating the app, with coins.
class UpdateRewardLayer : public Popup<UpdateRewardLayer, NoticeLayer> {
public:
    static constexpr PopupLayout kLayout{"UpdateRewardLayer", "Orchard_UpdateRewardLayer"};
    /// Set by the first start of a new version, cleared with the payment: a game ended before the press
    /// offers the gift again at the next start.
    static constexpr const char* kOwedKey = "update_reward_owed";

    /// Whether an update's gift waits to be taken.
    static bool isOwed();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onPress(engine::Node* button) override;

private:
    rewards::NodeRef m_coinLabel;
};
