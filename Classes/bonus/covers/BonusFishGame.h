#pragma once

#include "bonus/BonusGameFrame.h"
#include "bonus/ResultPanel.h"
#include "bonus/rules/CoverRound.h"

/// The four-row pick with fish for covers. Like a popup it takes every touch, until its result is shown.
class BonusFishGame : public BonusGameFrame {
public:
    static engine::Scene* scene();
    BonusFishGame();

    void bind(engine::LayoutBinder& layout) override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    bool setUp() override;
    void takeTouches() override;
    void observeItems() override;
    void onPicked(int index) override;

    void enableRow(int row, bool enabled);
    void showOtherFish();
    void updateLableNum();
    void gameOver();

    CoverRound m_round;
    ResultPanel m_panel;
    engine::RefPtr<engine::Node> m_fishParent;
    engine::RefPtr<engine::Node> m_menu;
};
