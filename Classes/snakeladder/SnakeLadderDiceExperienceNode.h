#pragma once

#include "snakeladder/SnakeLadderPopup.h"

namespace engine {
class Progress;
class Sprite;
} // namespace engine

/// The bar on the machine screen that fills towards the next dice. A tap on it opens the board.
class SnakeLadderDiceExperienceNode : public SnakeLadderNode {
public:
    static SnakeLadderDiceExperienceNode* create();

    void increaseExperience(float percent);
    /// Its turn in the spin's effects: it invites a player with nearly all dice to the board, and then, or at
    /// once, lets the effects go on.
    void beClicked();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

private:
    void addExperienceBar();
    void setExperienceBar();
    void resetcurrExperience();
    void updateIncreaseExperience(float dt);
    void setRollNum();
    void enterActive();
    void backGame();
    void removeSelf();
    void buttonClicked(SnakeButton button) override;
    /// A tap while the machine's buttons may not act opens nothing, and sounds nothing.
    bool soundsEveryPress() const override { return false; }

    engine::RefPtr<engine::Sprite> m_barPicture;
    engine::RefPtr<engine::Progress> m_bar;
    engine::RefPtr<engine::Label> m_rollNum, m_addNum, m_addMaxNum, m_logLabel;
    float m_shownPercent = 0;
    float m_pendingPercent = 0;
    float m_percentPerSecond = 0;
    bool m_invitationDue = false;
    bool m_holdsEffects = false;
};
