#pragma once

#include "bonus/BonusGameFrame.h"
#include "bonus/pick/BombItem.h"
#include "bonus/rules/PickRound.h"
#include "themes/zivudo/ZivUdoBonusRules.h"

#include <array>

namespace engine {
class Label;
}

/// A jar of the jar game: it hides a value or nothing, and shakes while it waits.
class ZivUdoJiu : public BombItem {
public:
    static const Row kRow;

    /// Reads the jar's layout; null when it cannot be read.
    static ZivUdoJiu* create(int value);
    using BombItem::BombItem;

    void bind(engine::LayoutBinder& layout) override;
    /// After a pause of up to 0.4 s, shakes on and on.
    void playShakeAni();

    engine::Label* getlabGame() const { return m_textGame.get(); }
    void setlabGame(engine::Label* label);
    engine::Label* getlabOver() const { return m_textOver.get(); }
    void setlabOver(engine::Label* label);

private:
    void playIdleAni();

    engine::RefPtr<engine::Label> m_textGame;
    engine::RefPtr<engine::Label> m_textOver;
};

/// The jar game: twelve jars hide ten values and two empties. The player opens them one at a time
/// until the second empty; the values found, times the bet per line, are the win, or the total bet when
/// nothing was found. It takes no pick in its first half second, nor while a pick is judged. The result
/// popup's "bonusover" returns to the machine.
class BonusZivUdoGame : public BonusGameFrame {
public:
    static const BonusFrameRow kRow;
    static constexpr int kJars = 12;
    static constexpr float kAllowTouchDelay = 0.5f;
    static constexpr float kJudgeDelay = 0.2f;
    static constexpr float kScaleDelay = 2;
    static constexpr float kGameOverDelay = 1.5f;

    static engine::Scene* scene();
    BonusZivUdoGame();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

    /// Starts taking picks.
    void allowTouch() { setCanTouch(true); }
    std::int64_t sum() const { return m_round.found(); }
    const std::vector<int>& getRandomScore() const { return m_round.values(); }

    /// The empties' looks that the flow itself leaves unplayed: the first empty jar blows up, or its shake
    /// starts again.
    void faildAnimationOne();
    void faildAnimationTwo();
    void playRewardUnitAni(ZivUdoJiu* jar);

private:
    bool setUp() override;
    bool addPig();
    void onPicked(int index) override;
    void judgeIsFail();
    void gameOverScale();
    void gameOver();
    void showLabels();

    PickRound m_round{ZivUdoBonusRules::kBoard, stake().lines};
    std::optional<int> m_lastJar;
    std::array<ZivUdoJiu*, 2> m_emptyJars{};
    int m_emptiesFound = 0;
    engine::RefPtr<engine::Node> m_board;
    engine::RefPtr<engine::Node> m_scorePanel;
    engine::RefPtr<engine::Label> m_winLabel;
    engine::RefPtr<engine::Label> m_betLabel;
    engine::RefPtr<engine::Label> m_sumLabel;
    engine::RefPtr<engine::Label> m_promptLabel;
};
