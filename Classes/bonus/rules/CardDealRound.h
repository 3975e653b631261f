#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct CardDealRules {
    static constexpr int kCards = 6;
    static constexpr int kDeals = 6;
    /// Card types; those above are value cards.
    static constexpr int kFail = 0;
    static constexpr int kNextDeal = 1;
    static constexpr std::array kMultipliers{2, 3, 5};

    using DealTable = std::array<std::array<int, kCards>, kDeals>;

    std::array<int, 6> values; ///< By card type, in bets per line.
    DealTable deals;           ///< The card types of each deal.
};

/// Value cards add up, a next-deal card brings a harder hand, and a fail card ends the dealing.
class CardDealRound {
public:
    CardDealRound(const CardDealRules& rules, int lines) : m_rules(rules), m_lines(lines) {}

    /// The card types of the current deal, in a random order.
    std::vector<int> randomCardID() const;
    /// Counts a turned card. A fail card on an empty sum gives the total bet back.
    void turn(int cardType);
    void multiply(int multiplier) { m_cardSum *= multiplier; }

    int dealIndex() const { return m_dealIndex; }
    /// In bets per line.
    std::int64_t cardSum() const { return m_cardSum; }

private:
    const CardDealRules& m_rules;
    int m_lines;
    int m_dealIndex = 0;
    std::int64_t m_cardSum = 0;
};
