#pragma once

#include "bonus/BonusGameFrame.h"
#include "bonus/ResultPanel.h"
#include "bonus/rules/CardPairRound.h"

class PairCard;

/// The player turns cards until two match: the pair is the win, or leads to a larger level with higher ones.
class CardPairGame : public BonusGameFrame {
public:
    /// A card is tagged by its place, row by row, from this; once turned, by its type, which no place's tag
    /// is.
    static constexpr int kCardTag = 333;

    struct Row {
        BonusFrameRow frame;
        CardPairRules rules;
        BonusLayout card;
        float pairDelay = 0; ///< From the second card's report until the pair is shown.
    };

    void bind(engine::LayoutBinder& layout) override;

protected:
    explicit CardPairGame(const Row& row);

    /// A card for the current level, scaled, with its height above the column's base as its y; or null.
    virtual PairCard* makeCard(int type, int row) = 0;
    /// The win in coins for the pair's type.
    virtual std::int64_t prizeOf(int type) const = 0;
    /// Shows the win on the board as the result comes.
    virtual void showWin(int /*type*/) {}
    const CardPairRound& round() const { return m_round; }

    engine::RefPtr<engine::Node> m_cardLayer;

private:
    bool setUp() override;
    void observeItems() override;
    bool addCoin();
    void getCoinType(const engine::Payload& payload);
    void zerodWin();
    void zerodFadeOut();
    void gameOver();

    const Row& m_row;
    CardPairRound m_round;
    std::vector<engine::Vec2> m_columnSlots;
};

/// Pays the pair in total bets.
class EuropeBonusGame : public NamedBonusGame<EuropeBonusGame, CardPairGame> {
public:
    static const Row kRow;

    void bind(engine::LayoutBinder& layout) override;

private:
    PairCard* makeCard(int type, int row) override;
    void showWin(int type) override;
    std::int64_t prizeOf(int type) const override;

    ResultPanel m_panel;
};

/// Pays the pair in bets per line.
class BonusPharaohGame : public NamedBonusGame<BonusPharaohGame, CardPairGame> {
public:
    static const Row kRow;

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    PairCard* makeCard(int type, int row) override;
    std::int64_t prizeOf(int type) const override;

    engine::RefPtr<engine::Node> m_background;
};
