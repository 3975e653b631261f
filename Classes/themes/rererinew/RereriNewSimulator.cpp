// The machine's bonus game as plain draws, for the return-to-player run.
#include "themes/rererinew/RereriNewMachine.h"

#include "machine/BonusSimulation.h"
#include "themes/rererinew/RereriNewBonusRules.h"

#include <array>

std::int64_t RereriNewMachine::simulateBonus(const BonusSimulation::Stake& stake) {
    std::array cards = RereriNewBonusRules::kCards;
    BonusSimulation::shuffleForward(cards);
    std::int64_t total = 0;
    for (int card : cards) {
        // The first zero in the shuffled order ends the draw, and the cards behind it count for
        // nothing: an order of 5, 3, 0, 7 would leave a total of 8.
        if (card == 0) {
            break;
        }
        total += card;
    }
    return RereriNewBonusRules::win(total, stake.lineBet * stake.tableLines);
}
