// The three ways from the lobby into the event.
#pragma once

#include "snakeladder/SnakeLadderPopup.h"

/// The button with the event's countdown, which opens the board list.
class SnakeLadderEnterLevelListNode : public SnakeLadderNode {
public:
    static SnakeLadderEnterLevelListNode* create();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

private:
    void buttonClicked(SnakeButton button) override;

    engine::RefPtr<engine::Label> m_timeLeft;
};

/// Announces the event among the lobby's greetings.
class SnakeLadderActivityLayer : public Popup<SnakeLadderActivityLayer, SnakeLadderPopup> {
public:
    static constexpr PopupLayout kLayout{"SnakeLadderActivityLayer", "SnakeLadder/SnakeLadder_huodong"};

    void onNodeLoaded() override;

private:
    void buttonClicked(SnakeButton button) override;
};

/// Says that the event needs a newer app.
class SnakeLadderUpdateLayer : public Popup<SnakeLadderUpdateLayer, SnakeLadderPopup> {
public:
    static constexpr PopupLayout kLayout{"SnakeLadderUpdateLayer", "SnakeLadder/SnakeLadder_UpdateLayer"};

private:
    void buttonClicked(SnakeButton button) override;
};
