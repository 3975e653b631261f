/*
 * Declares a coin game that is configured by a Row and leaves the counting of finds to
 * CoinLevelRound. A derived game passes its row to the protected constructor; bind then collects
 * the nodes that setUp fills, and messages from the coins drive the rest.
 */
#pragma once

#include "bonus/BonusGameFrame.h"
#include "bonus/ResultPanel.h"
#include "bonus/coins/LevelCoin.h"
#include "bonus/rules/CoinRounds.h"

/// The player turns coins until one level has shown three times, and wins that level's prize.
class CoinLevelGame : public BonusGameFrame {
public:
    struct Row {
        BonusFrameRow frame;
        // Index 0 belongs to level 1.
        std::array<int, CoinLevelRound::kLevels> multipliers; ///< In total bets.
        LevelCoin::Row coin;
        // Null when there is no frame sheet to load.
        const char* sheet = nullptr;
        // Seconds from the deciding find to gameOver.
        float endDelay = 1;
        const char* thirdFindSound = nullptr;
        const char* resultSound = "sound_india_win.mp3";
        // When false, the "level" node is not bound.
        bool showsWinningLevel = true;
        bool hasResultPanel = false;
        bool fitsNarrowScreen = false;
    };

    void bind(engine::LayoutBinder& layout) override;

protected:
    explicit CoinLevelGame(const Row& row) : BonusGameFrame(row.frame), m_row(row) {}

private:
    bool setUp() override;
    void observeItems() override;
    bool addCoin();
    std::int64_t prizeOf(int level) const;
    void getCoinType(const engine::Payload& payload);
    void gameOver();

    const Row& m_row;
    CoinLevelRound m_round;
    engine::RefPtr<engine::Node> m_coinLayer;
    engine::RefPtr<engine::Node> m_slotLayer;
    engine::RefPtr<engine::Sprite> m_levelPicture;
    std::array<engine::RefPtr<engine::Label>, CoinLevelRound::kLevels> m_multiplierLabels;
    ResultPanel m_panel;
};
