#pragma once

#include "rewards/RewardMessages.h"
#include "rewards/SegmentRoulette.h"
#include "state/GameEnums.h"

/// The wheel of factors in the win multiplier popup, about 500 points across and centred on its position. A
/// spin costs one of the player's multiplier wheels; without one it offers them for sale. It posts
/// `RewardMessage::kWheelStarted` and `kWheelStopped` with itself: two popups of one kind may be open, one
/// over the other, and each answers its own wheel alone.
class BonusRoulette : public SegmentRoulette {
public:
    /// Settings key: the segment that a spin drew, from its start until it stops and is paid. A spin that a
    /// game ended on the way keeps its spin, and the next one lands where it would have, rather than drawing
    /// again.
    static constexpr const char* kDrawnKey = "multip_wheel_drawn";

    /// Set `WheelFields::enhanceRouletteType` first.
    static BonusRoulette* createBonusRoulette(engine::LayoutOwner* owner, std::int64_t reward);

    BonusRoulette();

    /// The coins that are to be multiplied.
    void setReward(std::int64_t reward) { m_reward = reward; }

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

    /// Where a machine's own face, which turns with the wheel, and its own rim are laid in place of the
    /// stock ones; null in a layout without them.
    engine::Node* facePlace() const { return m_facePlace.get(); }
    engine::Node* rimPlace() const { return m_rimPlace.get(); }

private:
    void onSpinMenuCall() override;
    void showChoice(BonusRouletteChooseAni* light) override;
    void rollingActionEnd() override;
    void offerSpins();

    NODE_ROULETTE_TYPE m_type = NODE_ROULETTE_TYPE::None;
    std::int64_t m_reward = 0;
    std::array<rewards::LabelRef, kSegments> m_factorLabels;
    rewards::NodeRef m_face;
    rewards::NodeRef m_facePlace;
    rewards::NodeRef m_rimPlace;
};
