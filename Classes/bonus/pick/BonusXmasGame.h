#pragma once

#include "bonus/BonusGameFrame.h"
#include "bonus/pick/BombItem.h"
#include "bonus/rules/PickRound.h"

namespace engine {
class Label;
}

/// An Easter egg of the egg hunt: it hides a number or a bomb, and opens once.
class XmasEasterEgg : public BombItem {
public:
    explicit XmasEasterEgg(int value);

    /// Shakes once, as the board opens.
    void playShakeAni();
};

/// Royal Gambit's egg hunt, which no spin of the machine opens: eight Easter eggs hide five numbers and three
/// bombs. The eggs shake awake one after another, then the player opens them one at a time until the second
/// bomb, whose eggs burn and go off together. It pays the numbers found times the bet on a line (shared out
/// of the total bet on a gem machine), or the total bet when none was found.
class BonusXmasGame : public BonusGameFrame {
public:
    static constexpr int kEggs = 8;
    /// Between the eggs that shake in turn as the board opens; touches are taken once the last has begun.
    static constexpr float kShakeStep = 0.1f;

    static engine::Scene* scene();

    BonusXmasGame();

    void bind(engine::LayoutBinder& layout) override;

    /// Plays "bomb" on the eggs that ended the game; no step of the game needs it.
    void faildAnimationTwo();

private:
    bool setUp() override;
    void onPicked(int index) override;
    void addPig();
    void allowTouch();
    void judgeIsFail();
    void faildAnimationOne();
    void gameOver();

    PickRound m_round;
    std::optional<int> m_pendingEgg;
    bool m_bombsGoingOff = false;
    engine::RefPtr<engine::Node> m_eggLayer;
    engine::RefPtr<engine::Label> m_winLabel;
};
