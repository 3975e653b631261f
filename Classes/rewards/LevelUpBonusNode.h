#pragma once

#include "engine/layout/Layout.h"
#include "rewards/LevelUpDataManager.h"
#include "rewards/RewardNodes.h"

/// One tile of the level-up bonus game's ring.
class LevelUpBonusNode : public engine::Node, public engine::LayoutOwner {
public:
    static LevelUpBonusNode* create(int position, LevelUpRewardBonusType kind, bool show);

    /// What stands on a position of the ring, and the first position of a kind; -1 when it is on none.
    static LevelUpRewardBonusType kindAt(int position);
    static int positionOf(LevelUpRewardBonusType kind);

    void updateReward(int position, LevelUpRewardBonusType kind) { initUI(position, kind, true); }
    void selected() { playTimeline("selected"); }
    void normal() { playTimeline("normal"); }

    void bind(engine::LayoutBinder& layout) override;

private:
    void initUI(int position, LevelUpRewardBonusType kind, bool show);

    rewards::SpriteRef m_plate, m_icon;
    rewards::LabelRef m_countLabel, m_coinLabel;
};
