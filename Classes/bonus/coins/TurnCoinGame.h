/*
 * Declares a toss game set up by a Row, with TurnCoinRound keeping the count. The list of turned
 * coins serves the ending, which needs to know the last two.
 */
#pragma once

#include "bonus/BonusGameFrame.h"
#include "bonus/ResultPanel.h"
#include "bonus/coins/TurnCoinNode.h"

/// The player tosses coins, which all pay, until two in a row are stone or none is left.
class TurnCoinGame : public BonusGameFrame {
public:
    struct Row {
        BonusFrameRow frame;
        TurnCoinNode::Row coin;
        bool shrinksPrizeWithBet = false;
        bool showsCoinsWon = true;
    };

    void bind(engine::LayoutBinder& layout) override;

protected:
    explicit TurnCoinGame(const Row& row) : BonusGameFrame(row.frame), m_row(row) {}

private:
    bool setUp() override;
    void observeItems() override;
    void onPicked(int index) override;
    // Computed from the round at each call, so there is no second total to keep in step. A coin
    // total of 12 at 100 per line gives 1200.
    std::int64_t win() const { return stake().betPerLine * m_round.coinTotal(); }
    void getCoinType(const engine::Payload& payload);
    void breakLastTwo();
    void delayTimeFunctio();

    const Row& m_row;
    TurnCoinRound m_round;
    // Item indexes in the order in which they were picked.
    std::vector<int> m_turnedCoins;
    engine::RefPtr<engine::Node> m_coinLayer;
    ResultPanel m_panel;
};
