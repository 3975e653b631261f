#pragma once

#include "dialogs/CountUp.h"
#include "rewards/RewardNodes.h"
#include "rewards/RewardVideoLayer.h"

/// Counts up and pays the coins of a video that the lobby started.
class NewVideoReward : public Popup<NewVideoReward> {
public:
    static constexpr PopupLayout kLayout = RewardVideoLayer::kLayout;
    static constexpr int kCollectTag = 103;

    /// In the layout that the invitation had.
    static NewVideoReward* create(engine::Node* opener = nullptr);

    /// Raises the reward to that of a machine's video.
    void setLabCoin();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;

private:
    void startCount();
    void onPress(engine::Node* button);
    void close();

    rewards::MenuRef m_menu;
    rewards::LabelRef m_coinLabel;
    CountUp m_countUp{*this};
    std::int64_t m_reward = 0;
    bool m_mayPress = false;
};
