#pragma once

#include "dialogs/CustomerLayer.h"

#include <cstdint>

namespace engine {
class Label;
class Menu;
} // namespace engine
class RioGameLayer;

/// The reward of Vav's full medal row: the gold, silver and copper medals it held and what the spin now wins.
/// The player collects the medals' reward, paid once, or takes the spin's win to the multiplier wheel, which
/// pays what it adds. Either way the popup ends through its owner's `RemoveBonusRioReward`.
class BonusRioReward : public CustomerLayer {
public:
    /// Its layout's root.
    static constexpr const char* kClassName = "bonus_reward";

    /// Null when the layout cannot be read. The owner is attached with `setMyParent`.
    static BonusRioReward* create(engine::Node* owner);
    void setMyParent(engine::Node* owner);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

    /// The counts as "%d", and the spin's win grouped by thousands.
    void setLabelNumAndScore();
    void resetLabelNumAndScore();
    /// The medals' own reward, which collecting pays.
    void setRewardCoin(std::int64_t reward) { m_reward = reward; }
    std::int64_t rewardCoin() const { return m_reward; }

    int getGoldNum() const { return m_goldNum; }
    void setGoldNum(int count) { m_goldNum = count; }
    int getCopperNum() const { return m_copperNum; }
    void setCopperNum(int count) { m_copperNum = count; }
    int getSliverNum() const { return m_silverNum; }
    void setSliverNum(int count) { m_silverNum = count; }
    std::int64_t getRioCollectNum() const { return m_collectNum; }
    void setRioCollectNum(std::int64_t amount) { m_collectNum = amount; }
    bool getCanTouch() const { return m_canTouch; }
    void setCanTouch(bool canTouch) { m_canTouch = canTouch; }

private:
    /// Collect: pays the medals' reward and closes.
    void hideChoiceLayer();
    /// The multiplier wheel, for the spin's win.
    void showRecreseLayer();
    /// The one answer that either button gives: pays the reward and stops the buttons. False, doing nothing,
    /// before the popup takes touches or after its answer.
    bool answer();
    void payReward();
    void removeThisLayer();

    int m_goldNum = 0;
    int m_copperNum = 0;
    int m_silverNum = 0;
    std::int64_t m_collectNum = 0;
    std::int64_t m_reward = 0;
    bool m_canTouch = false;
    bool m_answered = false;
    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::Label> m_goldLabel;
    engine::RefPtr<engine::Label> m_copperLabel;
    engine::RefPtr<engine::Label> m_silverLabel;
    engine::RefPtr<engine::Label> m_countLabel;
    engine::WeakPtr<RioGameLayer> m_owner;
};
