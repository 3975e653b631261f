// The event's hub: the row of boards, and the help pages.
#pragma once

#include "snakeladder/SnakeLadderPopup.h"

/// One board in the row: locked, open or cleared. It shows a change of state once.
class SnakeLadderLevelListLevelNode : public SnakeLadderNode {
public:
    static SnakeLadderLevelListLevelNode* createNode(std::string board, int number);

    engine::Size entrySize() const { return m_background ? m_background->size() : engine::Size(); }

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

private:
    void setLevelState();
    void showFace(const engine::Node* shown);
    void buttonClicked(SnakeButton button) override;

    std::string m_board;
    engine::RefPtr<engine::Node> m_background, m_lockedFace, m_unlockedFace, m_clearedFace;
    engine::RefPtr<engine::Label> m_coins, m_lockedCoins, m_rollsLeft;
    std::array<engine::RefPtr<engine::Label>, 3> m_numbers;
};

/// It also pays the reward for all boards, when that is waiting.
class SnakeLadderLevelListLayer : public Popup<SnakeLadderLevelListLayer, SnakeLadderPopup> {
public:
    static constexpr PopupLayout kLayout{"SnakeLadderLevelListLayer",
                                         "SnakeLadder/SnakeLadderLevelListLayer"};

    /// Where the row of `rowWidth` starts in a view `viewWidth` wide so that the board at `focus` stands in
    /// the middle: never right of the view's left edge, and otherwise never so far left that the row ends
    /// before the view's right edge, which puts a row narrower than the view against that edge.
    static float rowOffset(float viewWidth, float rowWidth, float focus);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

private:
    const char* entrySound() const override { return "snakeladder_tankuang.mp3"; }
    void addLevel(engine::ScrollView& view);
    void setRewardLabel();
    void enterLevel(const engine::Payload& board);
    void buttonClicked(SnakeButton button) override;

    engine::RefPtr<engine::Node> m_area;
    engine::RefPtr<engine::Label> m_allBoardsCoins, m_timeLeft;
};

class SnakeLadderExplainLayer : public Popup<SnakeLadderExplainLayer, SnakeLadderPopup> {
public:
    static constexpr PopupLayout kLayout{"SnakeLadderExplainLayer", "SnakeLadder/SnakeLadder_HELP"};

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

private:
    const char* entrySound() const override { return "snakeladder_tankuang.mp3"; }
    void buttonClicked(SnakeButton button) override;

    engine::RefPtr<engine::Node> m_area;
};
