/*
 * Deals the current hand and counts turned cards into the sum.
 */
#include "bonus/rules/CardDealRound.h"

#include "bonus/rules/Dealing.h"

std::vector<int> CardDealRound::randomCardID() const {
    return dealt(m_rules.deals[m_dealIndex]);
}

void CardDealRound::turn(int cardType) {
    m_cardSum += m_rules.values[cardType];
    if (cardType == CardDealRules::kNextDeal) {
        // The last deal repeats if another next-deal card is turned there.
        m_dealIndex = std::min(m_dealIndex + 1, CardDealRules::kDeals - 1);
    } else if (cardType == CardDealRules::kFail && m_cardSum == 0) {
        m_cardSum = m_lines;
    }
}
