#pragma once

#include "bonus/BonusEffects.h"
#include "bonus/BonusGameFrame.h"
#include "bonus/ResultPanel.h"
#include "bonus/rules/CoverRound.h"

class CoinScoreItem;

namespace engine {
class Menu;
}

/// Four rows of seven covers, which are buttons: the player lifts one in each row, until one hides nothing.
/// Rows and covers count from 0; a cover's tag is ten times its row plus its place, both counted from 1.
class CoverPickGame : public BonusGameFrame {
public:
    struct Pictures {
        const char* fail;
        const char* top;
        const char* normal;
    };

    struct Row {
        BonusFrameRow frame;
        CoverRules rules;
        CoinScoreItem* (*makeItem)();
        Pictures pictures;
        const char* sheet = nullptr;
        /// Fails, and values above this, sit higher than their covers.
        std::optional<int> raisesAbove;
        float itemScale = 1;
        float failPulse = 3;
        /// Played as a cover is pressed; none where the game's own sounds answer a pick.
        const char* pressSound = bonus::kSelectSound;
        bonus::AmountScales betScales;
        std::optional<bonus::AmountScales> totalScales;
        /// Whether the layout has an end panel, "node_over" with "get_coin", that the game fills.
        bool usesEndPanel = true;
        /// Shows only "total_num", and shrinks "main_node" on a narrow window.
        bool isCompact = false;
    };

    void bind(engine::LayoutBinder& layout) override;

    void goBackGameLayer() { onPressOK(); }
    static void spriteFindIn(engine::Node* sprite);
    /// `keep` of the numbers below `count`, in ascending order: the others are taken out one at a time, each
    /// at a place drawn among those left.
    static std::vector<int> getRandomVector(int count, int keep);

protected:
    explicit CoverPickGame(const Row& row);

    bool setUp() override;
    /// Presents a pick that the round has counted.
    virtual void showPick(int row, int cover);
    virtual void playEndSound();

    /// Brings an item's coin up to its full size; that of a picked fail swells first.
    void spriteScale(float delay, CoinScoreItem& item, bool isFail);
    /// Runs the layout's timeline that leads from a row to the next.
    void leaveRow(int row);
    /// Takes a row's covers away, and shows what the others hid, darker than the pick.
    void showRow(int row, int pickedCover);
    void runFlyCoinAction(int row, int cover);
    std::int64_t totalWin() const { return stake().totalBet() * m_round.totalBets(); }

    CoverRound m_round;
    ResultPanel m_panel;
    std::array<engine::RefPtr<engine::Menu>, CoverRules::kRows> m_menus;
    std::array<engine::RefPtr<engine::Node>, CoverRules::kRows> m_coverSprites;
    std::array<std::array<engine::RefPtr<CoinScoreItem>, CoverRules::kCovers>, CoverRules::kRows> m_rowItems;

private:
    void takeTouches() override {}
    bool addItem(int row, int cover);
    void disableMenus();
    void setMenuEnabledFalse();
    void setMenuEnable();
    void onPressButton(engine::Node* sender);
    void updataLabel();
    void gameOver();

    const Row& m_row;
    engine::RefPtr<engine::Node> m_mainNode;
    engine::RefPtr<engine::Node> m_endPanel;
};
