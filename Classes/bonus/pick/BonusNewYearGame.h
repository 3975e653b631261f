#pragma once

#include "bonus/BonusGameFrame.h"
#include "bonus/rules/PickRound.h"

namespace engine {
class Label;
}

/// One fireworks salute of the New Year game: it hides a number or the bomb, and opens once.
class NewYearSalute : public BonusItem {
public:
    explicit NewYearSalute(int value) : m_value(value) {}

    void bind(engine::LayoutBinder& layout) override;
    /// In bets per line; 0 is the bomb.
    int getUpdateScore() const { return m_value; }
    /// Until the player opens it.
    bool getIsCanChoose() const { return canTurn(); }
    /// Shows the number of a salute that was not opened; a bomb only burns.
    void runWinAnima2();
    void runFailedAnima();

private:
    void open() override;

    int m_value;
    engine::RefPtr<engine::Label> m_number;
    engine::RefPtr<engine::Label> m_glow;
};

/// Midnight Sparkle's salute pick, which no spin of the machine opens: five salutes hide four numbers and the
/// bomb. Every number sets off fireworks over the board; the game ends at the bomb, or after the fourth
/// number, when only the bomb is left. It pays the numbers times the bet on a line (shared out of the total
/// bet on a gem machine), or the total bet when the bomb came first.
class BonusNewYearGame : public BonusGameFrame {
public:
    static constexpr int kSalutes = 5;

    static engine::Scene* scene();

    BonusNewYearGame();

    void bind(engine::LayoutBinder& layout) override;

    /// The board's own opening; no step of the game plays it.
    void playAppearAnima();

private:
    bool setUp() override;
    void onPicked(int index) override;
    bool addPig();
    void allowTouch();
    void allowSelect();
    void judgeIsFail();
    void playFireWorksAnima();
    void addWinCionLable();
    void updateLableScale();
    /// After the bomb: the salutes left show what they hid.
    void PlayFailedAnima2();
    /// After the fourth number: the bomb, the one salute left, burns.
    void playfailedAnima();
    void faildAnimationOne();
    void gameOver();

    PickRound m_round;
    std::optional<int> m_pendingSalute;
    int m_numbersFound = 0;
    std::int64_t m_numberSum = 0;
    std::int64_t m_betShown = 0;
    engine::RefPtr<engine::Node> m_placeLayer;
    engine::RefPtr<engine::Label> m_betLabel;
    engine::RefPtr<engine::Label> m_sumLabel;
    engine::RefPtr<engine::Label> m_totalLabel;
};
