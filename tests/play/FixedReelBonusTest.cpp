// The fixed-reel machines' own bonus games, opened by three bonus symbols: Raven Crown's coins, whose nine
// catches pay the bet per line times their sum once and hand the reels back, and whose catches shown before
// a kill are paid once at the next launch; and Ember Forge's jars, opened until the second empty.

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/screen/GameMainLayer.h"
#include "state/UserDataCenter.h"
#include "tests/support/MachineTest.h"
#include "tests/support/TapSeed.h"
#include "themes/ravo/BonusRavoGame.h"
#include "themes/ravo/RavoBonusRules.h"
#include "themes/zivudo/BonusZivUdoGame.h"

using namespace machine;

namespace {

// Each string is a row, top to bottom, so the three bonus symbols stand in the middle row on the
// first three reels. Both machines below are opened with this one grid.
const MachineTest::Grid kBonusGrid{"12345", "BBB45", "34567"};

// Reads the win that is shown but not yet in the balance. It must be 0 once the bonus is paid, or
// the next launch would pay it again.
std::int64_t owed() {
    return UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin();
}

std::int64_t lineBet() {
    return gameState().getLineBetNum();
}

class RavoTest : public MachineTest {
protected:
    void SetUp() override { ASSERT_TRUE(openMachine("Ravo")); }

    /// Spins onto three bonus symbols and waits past the coins' intro.
    BonusRavoGame* openCoins() {
        // A function that returns a value cannot use the ASSERT macros, so a missing game is
        // recorded by EXPECT and handed back as null. Callers must assert the pointer before they
        // use it.
        startSpin(kBonusGrid);
        EXPECT_TRUE(waitFor<BonusRavoGame>(30)) << describe();
        BonusRavoGame* game = find<BonusRavoGame>();
        if (!game) {
            return nullptr;
        }
        EXPECT_EQ(reelConfig().getCurrGoScreen(), TAG_SCREEN_TYPE::BonusGame);
        wait(1.5f);
        tap(engine::screenCenter());
        wait(2.2f);
        EXPECT_FALSE(game->child(BonusRavoGame::kIntroTag)) << "the intro has left";
        return game;
    }

    /// Catches the coins offered until `catches` are left.
    void catchUntil(BonusRavoGame& game, int catches) {
        // ASSERT leaves only this helper, so callers check HasFailure() afterwards. A tap may
        // catch nothing, which is why the loop goes by catchesLeft() and not by taps, and the cap
        // of 400 ends a game that stops giving catches.
        for (int taps = 0; game.catchesLeft() > catches && taps < 400 && !HasFailure(); ++taps) {
            ASSERT_TRUE(waitUntil([&] { return !tappables().empty(); }, 10)) << describe();
            const int left = game.catchesLeft();
            const std::int64_t sum = game.multiplierSum();
            tap(tappables().back().point);
            if (game.catchesLeft() < left) {
                // Divides by the catches that the tap used up, so two at once are judged by their
                // mean: a sum going from 12 to 20 while 7 left becomes 5 gives 4.
                const std::int64_t multiplier = (game.multiplierSum() - sum) / (left - game.catchesLeft());
                EXPECT_GE(multiplier, RavoBonusRules::kLowest);
                EXPECT_LE(multiplier,
                          RavoBonusRules::kLowest + RavoBonusRules::kStep * (RavoBonusRules::kValues - 1));
            }
        }
    }
};

TEST_F(RavoTest, ThreeBonusSymbolsOpenTheCoinsWhoseNineCatchesArePaidOnceAndHandTheReelsBack) {
    const std::int64_t before = coins();
    const std::int64_t bet = totalBet();
    BonusRavoGame* game = openCoins();
    ASSERT_TRUE(game);
    catchUntil(*game, 0);
    ASSERT_FALSE(HasFailure());
    // Taken while the game is still on the screen, because the pointer must not be used once
    // COLLECT has led back to the reels.
    const std::int64_t win = game->multiplierSum() * lineBet();
    EXPECT_GE(game->multiplierSum(), RavoBonusRules::kCatches * RavoBonusRules::kLowest);

    ASSERT_TRUE(waitFor<BonusGameOver>(20)) << describe();
    EXPECT_EQ(gameState().bonus.bonusGameWin, win);
    ASSERT_TRUE(waitUntil([&] { return tapLabel("COLLECT"); }, 10));
    ASSERT_TRUE(waitUntil([] { return GameMainLayer::Instance() != nullptr; }, 10));
    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_FALSE(find<BonusRavoGame>());
    EXPECT_EQ(reelConfig().getCurrGoScreen(), TAG_SCREEN_TYPE::Machine);
    const std::int64_t paid = coins();
    // The spin may bring other coins, so the pay is bounded, not matched. With 1,000 before, a bet
    // of 50 and a win of 300, the balance must be at least 1,250 and below 1,550, which a second
    // payment would reach.
    EXPECT_GE(paid, before - bet + win) << "the catches are paid";
    EXPECT_LT(paid, before - bet + 2 * win) << "and once";
    EXPECT_EQ(owed(), 0);
    EXPECT_EQ(savedCoins(), paid);
}

TEST_F(RavoTest, CatchesShownBeforeAKillArePaidOnceAtTheNextLaunch) {
    BonusRavoGame* game = openCoins();
    ASSERT_TRUE(game);
    // Stops after three catches, so the kill falls in the middle of the game.
    catchUntil(*game, RavoBonusRules::kCatches - 3);
    ASSERT_FALSE(HasFailure());
    const std::int64_t shown = game->multiplierSum() * lineBet();
    ASSERT_GT(shown, 0);
    EXPECT_EQ(owed(), shown) << "what the board shows is kept";
    // The saved balance does not hold the catches yet, so the launch after the kill must add
    // exactly `shown` to it.
    const std::int64_t stored = savedCoins();

    kill();
    ASSERT_TRUE(openMachine("Ravo")) << describe();
    EXPECT_EQ(coins(), stored + shown);
    EXPECT_EQ(owed(), 0);
    EXPECT_FALSE(find<BonusRavoGame>()) << "the coins do not resume";
    // A second launch shows that the debt was cleared in the stored record too, and not only in
    // memory.
    kill();
    ASSERT_TRUE(openMachine("Ravo")) << describe();
    EXPECT_EQ(coins(), stored + shown) << "and not again";
}

using ZivUdoTest = MachineTest;

TEST_F(ZivUdoTest, ThreeBonusSymbolsOpenTheJarsWhichPayWhatTheyShowOnceAndHandTheReelsBack) {
    ASSERT_TRUE(openMachine("ZivUdo"));
    const std::int64_t before = coins();
    const std::int64_t bet = totalBet();
    startSpin(kBonusGrid);
    ASSERT_TRUE(waitFor<BonusZivUdoGame>(30)) << describe();
    engine::Random whim{tapSeed()};
    // The jars are opened in random order, so the win cannot be known beforehand and is read from
    // the bonus state afterwards.
    ASSERT_TRUE(tapAtRandomUntil(
        whim, [this] { return find<BonusGameOver>() != nullptr; }, 120))
        << describe();
    const std::int64_t win = gameState().bonus.bonusGameWin;
    EXPECT_GT(win, 0);
    EXPECT_EQ(win % lineBet(), 0);
    ASSERT_TRUE(waitUntil([&] { return tapLabel("COLLECT"); }, 10));
    ASSERT_TRUE(waitUntil([] { return GameMainLayer::Instance() != nullptr; }, 10));
    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_FALSE(find<BonusZivUdoGame>());
    const std::int64_t paid = coins();
    EXPECT_GE(paid, before - bet + win);
    EXPECT_LT(paid, before - bet + 2 * win) << "paid once";
    EXPECT_EQ(savedCoins(), paid);
}

} // namespace
