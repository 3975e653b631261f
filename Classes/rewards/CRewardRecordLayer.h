#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"

class GameMainLayer;

/// Ends a run of the reward ladder: pays the step that was reached, more for a new best, or hands the amount
/// to the win multiplier.
class CRewardRecordLayer : public CustomerLayer {
public:
    static CRewardRecordLayer* create(GameMainLayer* screen, int step);

    /// Both close it and resume the machine's effects.
    void remove() override;
    void removeRewardLayer() { remove(); }

    void bind(engine::LayoutBinder& layout) override;

private:
    void show(int step);
    void onCollect();
    void onBuy();

    rewards::LabelRef m_stepLabel, m_winLabel, m_bestLabel, m_wheelsLabel;
    rewards::NodeRef m_wheelBadge, m_menu;
    engine::WeakPtr<GameMainLayer> m_screen;
    std::int64_t m_coins = 0;
};
