#pragma once

#include "dialogs/CountUp.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "rewards/Privileges.h"
#include "rewards/RewardNodes.h"

namespace engine {
class Scene;
}
class MultipFunctionRolutette;
class RouletteVipProgress;

/// The screen of the bonus wheel. It flies each result to the display that it changes, and grants the timed
/// ones on arrival, or on leaving if that comes first. The first visit brings gems to spin with.
class MultipRotaryLayer : public engine::Layer, public engine::LayoutOwner {
public:
    /// Settings key: the gift of the first visit was given.
    static constexpr const char* kVisitedKey = "first_enter_multip_wheel";
    /// The tag of the swell of a figure that a privilege, which counts nothing up, has just changed.
    static constexpr int kCollectSwellTag = 9998;
    enum class Button { Spin = 1, Info = 2, Back = 3, Vip = 4 };

    static engine::Scene* createScene();
    static MultipRotaryLayer* createMultipRotaryLayer();
    /// The one that is on stage, or null.
    static MultipRotaryLayer* Instance();

    /// Those that a spin locks: spin, information and back.
    void enableButtons(bool enabled);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void addWheelAndBar();
    void updateTimes();
    void giveFirstVisitGift();
    void flyGift();
    void onGiftLanded();
    void onPress(engine::Node* button);
    void leave();

    void presentResult();
    engine::Vec2 resultTarget() const;
    void flyResult(engine::Vec2 target);
    void grantResult(engine::Vec2 target);
    void grantTime();
    void swell(engine::Node* figure);

    void onBalanceChanged(const engine::Payload& currency);
    void countCoinsUp();
    void showCoins(std::string_view coins);
    void showGems();
    void showTaskTip();

    rewards::MenuRef m_menu, m_spinMenu, m_infoMenu;
    rewards::NodeRef m_barHolder, m_wheelHolder, m_panel, m_flyingGem;
    rewards::LabelRef m_coinLabel, m_gemLabel, m_respinLabel, m_wheelsLabel, m_doubleLabel;
    engine::RefPtr<MultipFunctionRolutette> m_wheel;
    engine::RefPtr<RouletteVipProgress> m_vipBar;
    CountUp m_countUp{*this};
    std::int64_t m_shownCoins = 0;
    std::optional<PrizeKind> m_owedTime;
};
