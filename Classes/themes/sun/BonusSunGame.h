#pragma once

#include "bonus/BonusGameFrame.h"
#include "themes/sun/SunReward.h"

#include <array>

namespace engine {
class Label;
class Menu;
class MenuItem;
} // namespace engine

/// The Sun bonus game, a climb of four rows of closed boxes (five, four, three and two): the player opens one
/// box a row. A coin box pays and opens the next row; a reveal box pays and shows the rest of its row too;
/// an end box ends the game, which then pays three bets per line if nothing was won. A box paid in the top
/// row also opens the chest. The result popup's "bonusover" returns to the machine.
class BonusSunGame : public BonusGameFrame {
public:
    static const BonusFrameRow kRow;
    static constexpr int kRows = 4;
    static constexpr int kBoxes = 14;
    static constexpr int kEndBoxValue = 1;
    static constexpr float kButtonFade = 1;
    static constexpr float kNextRowDelay = 2.1f;
    static constexpr float kChestDelay = 1.5f;
    static constexpr float kChestGameOverDelay = 4;
    static constexpr float kEndGameOverDelay = 3;

    static engine::Scene* scene();
    BonusSunGame();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

    /// Deals the rows' kinds and values to the boxes, at random within each row.
    bool initRewardUnit();
    /// Every row button's press.
    void onPressButton(engine::MenuItem* sender);
    bool isTouchBtn(int tag) const { return std::ranges::find(m_openedTags, tag) == m_openedTags.end(); }
    SunReward* getRewardByTag(int tag) const;
    /// Nothing: the boxes play their own looks.
    void playRewardUnitAni(engine::Node* /*box*/) {}

    std::int64_t win() const { return m_win; }
    int currentRow() const { return m_currentRow; }
    int chestMultiplier() const { return m_chestMultiplier; }

private:
    bool setUp() override;
    void payBox(const SunReward& box);
    void openNextRow();
    void rewardAdd();
    void gameOver();
    void setChoiceLayerAdapt();
    void showWin();
    /// The first tag of a row, 0-based.
    static int firstTagOf(int row);

    engine::RefPtr<engine::Label> m_winLabel;
    engine::RefPtr<engine::Label> m_chestLabel;
    std::array<engine::RefPtr<engine::Node>, kRows> m_rowNodes;
    std::array<engine::RefPtr<engine::Menu>, kRows> m_rowMenus;
    engine::RefPtr<engine::Node> m_choiceLayer;
    std::int64_t m_win = 0;
    bool m_tipsClosed = false;
    int m_chestMultiplier = 0;
    int m_currentRow = 0;
    std::array<SunReward*, kBoxes> m_boxes{};
    std::vector<int> m_openedTags;
};
