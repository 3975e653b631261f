#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "rewards/RewardNodes.h"

#include <array>

/// The double-up gamble, to be pushed over a machine. It pops itself.
class RouletteScene : public engine::Scene {
public:
    bool init() override;
};

/// Stakes the last win on a wheel of suits: the colour doubles it, the suit quadruples it. The first loss may
/// be undone for gems. It changes the last win and the gems; settling the coin balance is left to its opener.
class RotaryTableLayer : public engine::Layer, public engine::LayoutOwner {
public:
    enum class Button { Collect = 1, Decline = 2, Retry = 3 };

    /// The price of undoing the loss of this stake.
    static std::int64_t getUseDiamondsTryAgain(std::string_view lostStake);

    bool init() override;
    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override { initGameSceenData(); }
    void onEnter() override;
    void onExit() override;

private:
    /// In the order of the wheel, on which the colours alternate.
    enum class Suit { Spade, Diamond, Club, Heart };

    void initGameSceenData();
    void showPrizes();
    void enableMenus(bool enabled);

    void twoButton(engine::Node* button);
    void fourButton(engine::Node* button);
    Suit rotaryTableRotating();
    static int adjustRotaryTableAngle(int angle);
    static Suit judgeCardType(int angle);
    void stopPointerAction();
    void setMenuEnableTure();
    void decide(bool won, int factor);

    void setGoldCurrency();
    void countToStake();
    void refreshGoldNum();

    void buttonClick(engine::Node* button);
    void useGemsRoundAgain();
    void noUseGemsRoundAgain();
    void collect();
    void backGameLayer();

    rewards::NodeRef m_wheel, m_pointer;
    rewards::LabelRef m_stakeLabel, m_doubleLabel, m_quadrupleLabel, m_priceLabel;
    std::array<rewards::MenuRef, 3> m_menus;

    std::string m_stake, m_shown, m_step;
    std::string m_lostStake = "0";
    float m_spinSeconds = 0;
    bool m_isLost = false;
    bool m_wasRetryOffered = false;
    bool m_isRetryOpen = false;
    bool m_isLastWinInStep = true;
};
