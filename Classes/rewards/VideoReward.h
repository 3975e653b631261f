#pragma once

#include "dialogs/Notices.h"
#include "rewards/RewardNodes.h"

/// Pays the coins of a watched video when its button is pressed.
///
/// From the moment it shows, the reward is owed: a settings mark that the press clears in one step with the
/// coins, and that the next start pays when the game ended before the press.
class VideoReward : public Popup<VideoReward, NoticeLayer> {
public:
    static constexpr PopupLayout kLayout{"reward_video", "Orchard_RewardVidio"};
    static constexpr std::int64_t kLobbyCoins = 200'000;
    static constexpr std::int64_t kMachineCoins = 800'000;
    /// Settings key: the coins of a watched video that no press has paid yet; 0 or absent when none.
    static constexpr const char* kOwedKey = "video_reward_owed";

    /// Marks the coins of a video's popup as owed.
    static void owe(std::int64_t coins);
    /// Pays them with the mark cleared, and tells the balances.
    static void pay(std::int64_t coins);
    /// At start: pays what a run that ended before the press still owes.
    static void payOwed();

    /// Raises the reward to that of a machine's video.
    void setLabCoin();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onPress(engine::Node* button) override;

private:
    rewards::LabelRef m_coinLabel;
    std::int64_t m_reward = kLobbyCoins;
};
