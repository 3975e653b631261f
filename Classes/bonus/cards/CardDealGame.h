#pragma once

#include "bonus/BonusGameFrame.h"
#include "bonus/ResultPanel.h"
#include "bonus/cards/DealCard.h"
#include "bonus/rules/CardDealRound.h"

/// The player turns the cards of ever harder deals until a fail card, which ends the game or leads to a pick
/// of three multipliers.
class CardDealGame : public BonusGameFrame {
public:
    /// A deal's cards are tagged by their slot from this, the multiplier cards by theirs from the next.
    static constexpr int kDealCardTag = 333;
    static constexpr int kMultiplierCardTag = 666;

    enum class Ending { AtTheFailCard, MultiplierPick, MultiplierPickShowingAll };

    struct Row {
        BonusFrameRow frame;
        CardDealRules rules;
        DealCard::Row card;
        const char* failSound = "sound_zeus_thunder.mp3";
        Ending ending = Ending::AtTheFailCard;
        float pace = 0.8f; ///< Seconds between two dealt cards, and of the move that gathers them.
        const char* winMember = "totalwin";
        bool showsSumAndBet = false;
    };

    void bind(engine::LayoutBinder& layout) override;

protected:
    explicit CardDealGame(const Row& row);

private:
    enum class Stage { Deals, Multiplier, Finished };

    bool setUp() override;
    void observeItems() override;

    void addCoin();
    void shuffleCard();
    void dealCard();
    void dealOver();
    engine::Action moveToSlot(int slot, float seconds) const;

    void getCoinType(const engine::Payload& payload);
    void countCard(int cardType);
    void showSum();
    void turnBackAndGather();
    void cardMove();
    void cardRemove();

    void goToMultiCardGame();
    void addMultiGameCard();
    void applyMultiplier(int multiple);
    void delayTimeFunctio();

    const Row& m_row;
    CardDealRound m_round;
    Stage m_stage = Stage::Deals;
    std::vector<engine::Vec2> m_cardSlots;
    std::vector<engine::Vec2> m_multiSlots;
    engine::RefPtr<engine::Node> m_cardLayer;
    engine::RefPtr<engine::Node> m_multiLayer;
    engine::RefPtr<engine::Label> m_winLabel;
    engine::RefPtr<engine::Label> m_sumLabel;
    engine::RefPtr<engine::Label> m_betLabel;
};
