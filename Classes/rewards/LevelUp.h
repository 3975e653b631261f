#pragma once

#include <functional>

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "rewards/RewardNodes.h"

/// The banner of a new level; leave it at (0, 0). It credits the coins of the levels just passed as it
/// enters, takes no touch, and removes itself.
class LevelUp : public engine::Layer, public engine::LayoutOwner {
public:
    static LevelUp* create(engine::LayoutOwner* owner = nullptr);

    /// The player spins on while it is up: it fades from over the turning reels at once, its balance shown.
    /// One that waits for a quiet moment stays waiting.
    void leave();
    /// Call before it enters. It still credits as it enters, but shows itself only once `isQuiet` holds, so
    /// that it does not stand over the reels of a round of free spins; it looks every fifth of a second.
    void waitUntil(std::function<bool()> isQuiet) { m_isQuiet = std::move(isQuiet); }
    bool isWaiting() const { return m_isWaiting; }

    static std::int64_t getHaveLevelReward();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;

private:
    void coinAddEffect();
    void updateGameSceneCoin();
    void appear();
    void lookForQuiet();

    rewards::LabelRef m_rewardLabel, m_maxBetLabel, m_levelLabel;
    bool m_isCredited = false;
    bool m_isAnnounced = false;
    bool m_isLeaving = false;
    bool m_isWaiting = false;
    std::function<bool()> m_isQuiet;
};
