#pragma once

#include "dialogs/Notices.h"

/// The lobby's invitation to watch a video for coins.
class RewardVideoLayer : public Popup<RewardVideoLayer, NoticeLayer> {
public:
    /// Both layouts also serve NewVideoReward.
    static constexpr PopupLayout kLayout{"reward_video_layer", "Orchard_RewardVideoLayer"};
    static constexpr const char* kNewLayoutFile = "Orchard_RewardVideoLayerNew";
    /// Settings key: today's invitation is still to be shown.
    static constexpr const char* kDueKey = "reward_video_show";

    enum class Button { Watch = 101, Close = 102 };

    /// In the layout that the A/B test asks for.
    static RewardVideoLayer* create(engine::Node* opener = nullptr);

    void onNodeLoaded() override;
    void onPress(engine::Node* button) override;

private:
    bool m_wasDue = false;
};
