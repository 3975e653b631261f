#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "rewards/RewardNodes.h"

#include <functional>
#include <optional>
#include <vector>

/// The banner of a new level; leave it at (0, 0). It credits the coins of the levels just passed as it
/// enters, takes no touch, and removes itself.
class LevelUp : public engine::Layer, public engine::LayoutOwner {
public:
    static LevelUp* create(engine::LayoutOwner* owner = nullptr);

    /// The player spins on while it is up: it fades from over the turning reels at once, its balance shown.
    void leave();
    /// It sets its card over `area`, in world points, centred and scaled down to fit: as it enters, or at
    /// once when it already shows.
    void standOver(const engine::Rect& area);
    /// It stands over the popups beside it, such as the notice of the machines that its level opened: under
    /// their dim the level reached and its reward would go unseen. A popup takes its depth anew each time it
    /// enters, so the banner does this again the frame after each of its own entries. A popup that was laid
    /// over the banner, as the offer to double a win is, stays over it: that one asks the player to choose
    /// within seconds, and the banner goes by by itself.
    void standOverPopups();
    /// Where its card stands beside a popup, in world points.
    using PlaceBeside = std::function<engine::Rect(engine::Node& popup)>;
    /// From now on, whenever a popup comes up beside it, also one that opens after it (a quest level's LEVEL
    /// COMPLETE, a tournament's result), it sets its card at `place(popup)` and stands over the popup: its
    /// place leaves the popup's buttons in sight, where the banner would cover the one way on. A popup laid
    /// over the banner is left to stand over it.
    void makeWayForPopups(PlaceBeside place);

    static std::int64_t getHaveLevelReward();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;

private:
    /// Whether `popup` was laid over the banner among their siblings, by the depths that their openers gave.
    bool isLaidOverMe(const engine::Node& popup) const;
    void takePlace();
    void coinAddEffect();
    void updateGameSceneCoin();
    void watchPopups(float);

    rewards::NodeRef m_card;
    std::optional<engine::Rect> m_place;
    /// The card's scale as its layout set it, which each place fits it from.
    engine::Vec2 m_laidOutScale{1, 1};
    rewards::LabelRef m_rewardLabel, m_maxBetLabel, m_levelLabel;
    PlaceBeside m_placeBeside;
    /// The popups beside it that it has made way for.
    std::vector<engine::WeakPtr<engine::Node>> m_popupsMet;
    /// The depth that it was laid at, before it stood over any popup.
    std::optional<int> m_laidDepth;
    bool m_isCredited = false;
    bool m_isAnnounced = false;
    bool m_isLeaving = false;
};
