#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "lobby/bar/BalanceBar.h"
#include "lobby/bar/SaleButton.h"

namespace engine {
class Label;
class Scene;
} // namespace engine

/// The quest map scene: the scrolling map under a top bar like the lobby's, with the balance, the level, the
/// quest's time left, its lottery pool and draw day, the sale button, and the ways to the store, the piggy
/// bank, the options, the lottery and back to the lobby.
class QuestMapUI : public engine::Layer, public engine::LayoutOwner {
public:
    /// The buttons' tags.
    enum class Button { Sale = 0, CoinStore = 1, Back = 2, Options = 3, PiggyBank = 4, Lottery = 5 };
    static constexpr float kWidestPool = 255;

    static engine::Scene* createScene();
    static QuestMapUI* createQuestMapUI();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;
    void remove();

private:
    void addMap();
    void onPress(engine::Node* button);
    void updateTime();
    void showTaskCompleted() { m_sale.showTaskCompleted(); }
    void addOptionSettingLayer();
    void popupSaleLayer();

    BalanceBar m_bar{*this};
    SaleButton m_sale{*this};
    engine::RefPtr<engine::Label> m_reward, m_days, m_daysWord, m_time, m_unit, m_pool;
    engine::RefPtr<engine::Node> m_top, m_options, m_finalReward, m_lottery;
};
