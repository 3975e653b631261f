// The popups that lead from the dice to the board, and the board's top bar.
#pragma once

#include "engine/scene/Sprite.h"
#include "snakeladder/SnakeLadderPopup.h"

/// Takes the roll press and shows the die. The board keeps one, and hides it while the piece moves.
class SnakeLadderRollsLayer : public Popup<SnakeLadderRollsLayer, SnakeLadderPopup> {
public:
    static constexpr PopupLayout kLayout{"SnakeLadderRollsLayer", "SnakeLadder/RollLayer"};

    /// Shows the dice left, and waits for a press.
    void offerRoll();
    /// Rolls the die, and tells the board when it has shown these points.
    void showRoll(int points);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    bool onTouchBegan(const engine::Touch&) override { return isVisible(); }

private:
    void buttonClicked(SnakeButton button) override;
    void AnimationCompletedCallback();

    engine::RefPtr<engine::Label> m_rollsLeft;
    /// The die, which keeps the face of the last roll while it waits for the next.
    engine::RefPtr<engine::Sprite> m_die;
    int m_dicePoint = 0;
};

/// Says that the dice are used up, and offers the way back to the machines.
class SnakeLadderNoRollsLayer : public Popup<SnakeLadderNoRollsLayer, SnakeLadderPopup> {
public:
    static constexpr PopupLayout kLayout{"SnakeLadderNoRollsLayer", "SnakeLadder/NoRollLayer"};

private:
    void buttonClicked(SnakeButton button) override;
};

/// Tells a spinning player that the dice are nearly at their cap.
class SnakeLadderGoToPlayLayer : public Popup<SnakeLadderGoToPlayLayer, SnakeLadderPopup> {
public:
    static constexpr PopupLayout kLayout{"SnakeLadderGoToPlayLayer", "SnakeLadder/SnakeLadder_jiesuan1"};

    void onEnter() override;

private:
    void buttonClicked(SnakeButton button) override;
};

/// Shows what clearing the board pays. Its two ways out act only while the board is idle.
class SnakeLadderLayerUpNode : public SnakeLadderNode {
public:
    static SnakeLadderLayerUpNode* createNode();

    void setClearanceReward(std::int64_t coins);
    void bind(engine::LayoutBinder& layout) override;

private:
    bool takesPresses() const override;
    void buttonClicked(SnakeButton button) override;

    engine::RefPtr<engine::Label> m_reward;
};
