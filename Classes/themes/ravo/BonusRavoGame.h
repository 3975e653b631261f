#pragma once

#include "bonus/BonusGameFrame.h"

#include <vector>

namespace engine {
class Label;
}
class SymbolSpriteUnit;

/// The Ravo bonus game, catch the coins: after its intro a god walks to and fro across the screen, coins
/// fall from him and are thrown up from the foot of the screen, and each coin the player catches adds its
/// multiplier, until nine are caught. The god then runs off, and the sum of the multipliers times the bet per
/// line is paid. The result popup's "bonusover" returns to the machine.
class BonusRavoGame : public BonusGameFrame {
public:
    static const BonusFrameRow kRow;
    static constexpr int kIntroTag = 101;
    static constexpr int kWaterTag = 102;
    static constexpr int kIntroZ = 3;
    static constexpr int kWaterZ = 2;
    static constexpr float kSpawnEvery = 1.35f;
    static constexpr float kGodSpeed = 300; ///< Points a second, along x.
    static constexpr float kCoinScale = 0.8f;
    static constexpr float kRunOffTime = 2;
    static constexpr float kRunSoundDelay = 0.2f;
    static constexpr float kGameOverDelay = 0.5f;
    static constexpr float kResultDelay = 1.5f;
    static constexpr int kGodRunning = 3; ///< The god's timeline while he walks or runs.

    static engine::Scene* scene();
    BonusRavoGame();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

    /// The god sets off and the coins start to come; the intro calls it once it has gone.
    void startGame();
    /// One coin is caught.
    void reduceStepAddScore(int multiplier);
    /// Whether the ninth coin has been caught.
    bool getGameIsFailed() const { return m_isFinished; }

    int catchesLeft() const { return m_catchesLeft; }
    std::int64_t multiplierSum() const { return m_multiplierSum; }
    std::int64_t win() const { return m_win; }
    SymbolSpriteUnit* god() const { return m_god.get(); }
    const std::vector<engine::Vec2>& pathPoints() const { return m_pathPoints; }
    engine::Vec2 startPoint() const { return m_startPoint; }

    void createNavigationLayer();
    void getRunNodeInfo();
    void createRavo();
    void ravoMoveAniam();
    void createDropGold();
    void createJumpGold();
    void updateLableScale();
    void gameOver();
    void showGameOverEffect();
    void playGodRunSound();
    void removeJumpGold(engine::Node* coin);
    void removeRewardSp(engine::Node* coin);

    /// A walk from point to point of the path, which the game itself never starts: the god walks to the
    /// next point, dropping a coin as he sets off each time, and turns back at either end.
    void runRavo();
    void dropGold();
    void resetRunInfo();

private:
    bool setUp() override;
    /// The coins take their own touches.
    void takeTouches() override {}
    void showSteps();
    /// A coin with a multiplier of the table, not yet on stage.
    class RavoReward* newCoin();

    engine::RefPtr<engine::Label> m_winLabel;
    engine::RefPtr<engine::Label> m_betLabel;
    engine::RefPtr<engine::Label> m_sumLabel;
    engine::RefPtr<engine::Label> m_stepLabel1;
    engine::RefPtr<engine::Label> m_stepLabel2;
    engine::RefPtr<engine::Node> m_scoreNode;
    int m_catchesLeft;
    std::int64_t m_win = 0;
    std::int64_t m_multiplierSum = 0;
    engine::RefPtr<engine::Node> m_runNode;
    engine::RefPtr<engine::Node> m_beginNode;
    std::vector<engine::Vec2> m_pathPoints;
    std::vector<engine::Vec2> m_route;
    engine::Vec2 m_startPoint;
    engine::Vec2 m_endPoint;
    int m_routeIndex = 0;
    engine::RefPtr<SymbolSpriteUnit> m_god;
    bool m_towardsStart = false;
    engine::RefPtr<engine::Node> m_endShield;
    bool m_isFinished = false;
    float m_scale = 1;
};
