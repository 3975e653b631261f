#pragma once

#include "dialogs/Notices.h"
#include "rewards/RewardNodes.h"

/// Pays the gift code that the server has just accepted, as it loads, and then has the server drop the code.
/// The button only brings the balances on screen up to date.
class PromCodeRewardLayer : public Popup<PromCodeRewardLayer, NoticeLayer> {
public:
    static constexpr PopupLayout kLayout{"prom_code", "Orchard_PromCodeCellect"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onPress(engine::Node* button) override;

private:
    void announce(const char* notification) const;

    rewards::LabelRef m_coinLabel, m_gemLabel;
    std::int64_t m_coins = 0;
    std::int64_t m_gems = 0;
};
