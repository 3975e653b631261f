/*
 * Plays spins with chosen wins against the pool that is kept for each bet, and checks how its
 * profit moves the odds between low, normal and high. The fixture takes up a pool with a known
 * cycle, `play` books spins, and the checks read the profit in whole bets. A spin adds its bet and
 * subtracts its win, so a win of one bet leaves the profit alone and serves to pass time.
 */
#include "outcome/OddsManager.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "tests/outcome/OutcomeTest.h"
#include "util/GlobalSchedule.h"

class OddsPool : public OutcomeTest {
public:
    OddsPool() { enter(); }

    /// Takes up a bet's pool; a new one gets a cycle of 500 spins, so a water line of 25 bets.
    void enter(int betIndex = 0) {
        open(MODE_SMALL_WILD);
        data().setCurrLevelIdx(36, false);
        data().setLastBetValueIdx(betIndex);
        // The draw of 300 makes the cycle of 500 spins. A pool that exists already may leave it
        // undrawn, so the script is cleared afterwards.
        engine::rng().script({300});
        odds().updateInfoByBet();
        engine::rng().clearScript();
    }

    static OddsManager& odds() { return *OddsManager::getInstance(); }
    static const PoolInfo& pool() { return odds().currentPool(); }
    static std::int64_t bet() { return data().getTotalBetNum(); }
    static std::int64_t profitInBets() { return pool().profit / bet(); }

    static void play(int spins, int winInBets) {
        for (int i = 0; i < spins; ++i) {
            odds().updateAfterSpin(winInBets * bet(), true);
        }
    }
};

TEST_F(OddsPool, BooksNoMoreThanNinetyNineBetsAndNothingBelowLevelThirtySix) {
    // The change is 1 minus the win, down to -99: a win of 99 gives -98, while 100 and 150 both
    // give -99.
    for (const auto& [win, change] : {std::pair{0, 1}, {99, -98}, {100, -99}, {101, -99}, {150, -99}}) {
        const std::int64_t before = profitInBets();
        play(1, win);
        EXPECT_EQ(profitInBets() - before, change) << "win " << win;
    }
    const PoolInfo before = pool();
    data().setCurrLevelIdx(35, false);
    play(1, 0);
    EXPECT_EQ(pool(), before);
}

TEST_F(OddsPool, TurnsHighAtTheTopTakesItsShareOnceAndPaysTheRestBack) {
    play(49, 0);
    EXPECT_EQ(odds().getCurrOdds(), ODDS_NORMAL);
    // The fiftieth lost bet brings the profit to 50, twice the water line; 25 are taken and 25
    // stay.
    play(1, 0);
    EXPECT_EQ(odds().getCurrOdds(), ODDS_HIGH);
    EXPECT_EQ(profitInBets(), 25);
    play(30, 0);
    EXPECT_EQ(profitInBets(), 55);
    // 55 + 1 - 55 leaves 1, still high; the next spin's 1 - 2 brings it to 0 and ends the state.
    play(1, 55);
    EXPECT_EQ(odds().getCurrOdds(), ODDS_HIGH);
    play(1, 2);
    EXPECT_EQ(odds().getCurrOdds(), ODDS_NORMAL);
}

TEST_F(OddsPool, StaysLowForTwoHundredSpinsAndPaysItsTakeAtTheEndOfTheCycle) {
    // Two spins at 1 - 51 bring the profit to -100, and the lost bet after them to -99.
    play(2, 51);
    EXPECT_EQ(odds().getCurrOdds(), ODDS_LOW);
    play(1, 0);
    play(198, 1);
    odds().updateAfterSpin(bet(), false);
    EXPECT_EQ(odds().getCurrOdds(), ODDS_LOW);
    // This is spin 200 since the turn, after 1 + 198; the payout in between was no spin.
    play(1, 1);
    EXPECT_EQ(odds().getCurrOdds(), ODDS_NORMAL);
    // 2 + 1 + 198 + 1 + 298 = 500 spins, so the cycle ends here.
    play(298, 1);
    EXPECT_EQ(pool().spinTimes, 0);
    EXPECT_EQ(profitInBets(), -99 - 25);
}

TEST_F(OddsPool, ThePublicPoolPaysFirst) {
    engine::Settings& settings = engine::Settings::shared();
    settings.setInt64(OddsManager::kPublicPoolKey, 5 * bet());
    play(10, 0);
    // The net win of 3 comes out of the public 5, so the profit stays at 10. The next net win is
    // 5: the public pool pays its last 2 and the profit the other 3.
    play(1, 4);
    EXPECT_EQ(odds().getCurrOdds(), ODDS_HIGH);
    EXPECT_EQ(profitInBets(), 10);
    play(1, 6);
    EXPECT_EQ(odds().getCurrOdds(), ODDS_NORMAL);
    EXPECT_EQ(profitInBets(), 7);
    EXPECT_EQ(settings.getInt64(OddsManager::kPublicPoolKey), 0);
}

TEST_F(OddsPool, NothingIsLostOnTheSameBetOnAnotherOrOverARestart) {
    play(3, 0);
    enter();
    EXPECT_EQ(profitInBets(), 3);

    odds().updateAfterSpin(11 * bet(), false); // A feature's payout counts no spin.
    // A copy, because `pool()` refers to whichever pool is current and that changes with the bet.
    const PoolInfo played = pool();
    enter(1);
    EXPECT_EQ(pool().profit, 0);
    restart();
    enter();
    EXPECT_EQ(pool(), played);
}

TEST_F(OddsPool, TheOverlayForcesAStateOrRecordsTheCycles) {
    struct Overlay : OddsOverlay {
        std::string selected = "Low";
        Readout last;
        bool isShown() const override { return true; }
        std::string mode() const override { return selected; }
        void show(const Readout& readout) override { last = readout; }
    };
    const auto overlay = std::make_shared<Overlay>();
    odds().setOverlay(overlay);
    play(1, 0);
    EXPECT_EQ(odds().getCurrOdds(), ODDS_LOW);
    EXPECT_EQ(pool().spinTimes, 0);

    overlay->selected = OddsOverlay::kAutomaticMode;
    engine::Settings::shared().setInt(GlobalSchedule::kCustomerGroupKey, 1);
    odds().setWaterRate();
    odds().updateInfoByBet();
    // One spin more than the cycle, so the first record is complete and must hold 500 entries, not
    // 501.
    play(501, 1);
    EXPECT_EQ(overlay->last.takeRate, "7%");

    odds().initDataInTest(profile() + "cycles.json");
    const engine::Json cycles =
        engine::Json::parse(engine::Files::readFile(profile() + "cycles.json").value()).value();
    EXPECT_EQ(cycles[0]["Cycle"].asInt(), 500);
    EXPECT_EQ(cycles[0]["Info"].size(), 500u);
    EXPECT_EQ(pool().profit, 0);
}
