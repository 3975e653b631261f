#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "themes/common/ShieldedPickItem.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class Label;
class Scene;
} // namespace engine

/// One box of the box pick. A tap opens it at once and hands its points to the board; an open box takes no
/// more touches.
class DazovBonusReward : public ShieldedPickItem {
public:
    static DazovBonusReward* createReward(engine::Node* owner, std::string_view layoutFile);

    void bind(engine::LayoutBinder& layout) override;

    /// Stores the points and shows them on both labels.
    void setLableSocre(int points);
    int getScore() const { return value(); }

private:
    std::string_view revealTimeline() const override { return "actionframe2"; }
    float revealDelay() const override { return 0; }
    void onTapped() override;

    engine::RefPtr<engine::Label> m_scoreLabel;
    engine::RefPtr<engine::Label> m_greyScoreLabel;
};

/// The box pick, the second stage of Dazov's bonus game, a scene that the board pushes: six boxes hide 1, 1,
/// 2, 2, 4 and 4 in an order drawn as it opens; the player opens three, the others are shown, and their sum
/// goes back to the board as the bonus game's win before the scene pops. Each opened box's points are owed at
/// once, with the board's, to the next launch, should the game end before the board adds them.
class DazovBonusGameChoose : public engine::Layer, public engine::LayoutOwner, public ShieldedPickBoard {
public:
    static constexpr float kTouchableAfter = 0.5f;
    static constexpr float kNextPickAfter = 0.5f;
    static constexpr float kRevealAfter = 1;
    static constexpr float kPopAfter = 2;

    /// `boardPoints`: the points that the board already shows, which a kill inside the pick must not lose.
    static engine::Scene* scene(std::int64_t boardPoints = 0);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    PickShield& pickShield() override { return m_swallowLayer; }
    void itemPicked(ShieldedPickItem& item) override { touchRewardSymble(item.value()); }
    void itemRevealed(ShieldedPickItem& /*item*/) override {}

    /// A box was opened.
    virtual void touchRewardSymble(int points);
    void addSwallowLayer() { m_swallowLayer.raise(); }
    void removeSwallowLayer() { m_swallowLayer.lower(); }

    int stepNum() const { return m_stepNum; }
    std::int64_t totalScore() const { return m_totalScore; }
    const std::vector<engine::RefPtr<DazovBonusReward>>& boxes() const { return m_vecReward; }

protected:
    virtual void createRewardSymbol();
    /// How many of the boxes laid have a picture to take their touches.
    std::ptrdiff_t touchableBoxes() const;

private:
    void showWaitAi();
    void setAllSymbolCanTouch();
    void showOtherSymbol();
    void addLastWinScore();
    void showStep();
    void showWin();

    int m_stepNum = 3;
    std::int64_t m_totalScore = 0;
    std::int64_t m_boardPoints = 0;
    std::vector<engine::RefPtr<DazovBonusReward>> m_vecReward;
    PickShield m_swallowLayer{*this};
    engine::RefPtr<engine::Node> m_snowParticle;

    engine::RefPtr<engine::Node> m_touchNode;
    engine::RefPtr<engine::Node> m_touchNode1;
    engine::RefPtr<engine::Node> m_scaleNode;
    engine::RefPtr<engine::Node> m_scaleNode1;
    engine::RefPtr<engine::Label> m_winLabel;
    engine::RefPtr<engine::Label> m_stepLabel;
    engine::RefPtr<engine::Node> m_particleNode;
};
