#pragma once

#include "dialogs/Notices.h"
#include "rewards/RewardNodes.h"

/// Pays the coins of a watched video when its button is pressed.
class VideoReward : public Popup<VideoReward, NoticeLayer> {
public:
    static constexpr PopupLayout kLayout{"reward_video", "Orchard_RewardVidio"};
    static constexpr std::int64_t kLobbyCoins = 200'000;
    static constexpr std::int64_t kMachineCoins = 800'000;

    /// Raises the reward to that of a machine's video.
    void setLabCoin();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onPress(engine::Node* button) override;

private:
    rewards::LabelRef m_coinLabel;
    std::int64_t m_reward = kLobbyCoins;
};
