/*
 * Checks a coin ledger's closing verdict by feeding it an opening balance and noted bets, wins,
 * gifts and top-ups, then closing it against a final balance, which yields either a fault text or
 * the credits from other sources.
 */
#include "tools/driver/soak/CoinLedger.h"

#include <gtest/gtest.h>

TEST(CoinLedgerTest, AGiftOfAKnownAmountIsNotAWinPaidAgain) {
    struct Case {
        const char* what;
        std::int64_t gift;    ///< noted as given
        bool popup;           ///< a popup that may give
        std::int64_t balance; ///< after a bet of 300 and a win of 100, from 1,000
        const char* fault;    ///< the start of the failure, or null
    };
    // Without a gift the books expect 1,000 - 300 + 100 = 800. Rows two and three both close at
    // 900, so only the noted gift tells a reward of 100 from the win paid twice.
    const Case cases[] = {
        {"the books add up", 0, false, 800, nullptr},
        {"a task's reward the size of the win", 100, false, 900, nullptr},
        {"the win once more", 0, true, 900, "a win was paid twice"},
        {"the win once more beside a gift", 100, true, 1000, "a win was paid twice"},
        {"more than the gift, without a popup", 100, false, 950, "coins came from nowhere"},
        {"less than the gift", 100, false, 850, "coins are missing"},
    };
    for (const Case& c : cases) {
        CoinLedger ledger(1000);
        ledger.noteBet(300);
        ledger.noteWin(100);
        ledger.noteGift(c.gift);
        if (c.popup) {
            ledger.allowGifts();
        }
        const CoinLedger::Closing closing = ledger.close(c.balance);
        if (c.fault) {
            // Stops the test here when there is no fault, since the next line dereferences it.
            ASSERT_TRUE(closing.fault) << c.what;
            EXPECT_TRUE(closing.fault->starts_with(c.fault)) << c.what << ": " << *closing.fault;
        } else {
            EXPECT_FALSE(closing.fault) << c.what << ": " << closing.fault.value_or("");
            EXPECT_EQ(closing.otherCredits, c.gift) << c.what;
        }
    }
}

TEST(CoinLedgerTest, ATopUpIsNoCreditOfTheGames) {
    CoinLedger ledger(1000);
    ledger.noteBet(300);
    ledger.noteTopUp(5000);
    // 1,000 - 300 + 5,000 = 5,700, so nothing is left over to count as another credit.
    const CoinLedger::Closing closing = ledger.close(5700);
    EXPECT_FALSE(closing.fault) << closing.fault.value_or("");
    EXPECT_EQ(closing.otherCredits, 0);

    // Coins beyond it still need a reason.
    CoinLedger more(1000);
    more.noteTopUp(5000);
    // 100 above the 6,000 accounted for, with no gift noted or allowed.
    EXPECT_TRUE(more.close(6100).fault);
}
