// Zuverev played whole: free spins under one big wild over the fifth reel whose marked cells turn wild and
// pay, the base game as drawn, and the star pick, picked by taps and paid once.

#include "lines/ResultGrid.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "machine/freespins/results/ResultSteps.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/retired/zuverev/BonusZuverevGame.h"
#include "themes/retired/zuverev/ZuverevGameLayer.h"

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "util/Draw.h"

#include <algorithm>

using namespace machine;

namespace {

// Runs the theme on its real screen. The helpers look the screen up again at each call and cast by
// reference, so a call made while another screen is open throws instead of handing back null.
class ZuverevTest : public FeatureTest {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so the casts below aren't
        // tried on a machine that failed to open.
        ASSERT_TRUE(openMachine("Zuverev"));
        finishDailyWinTasks();
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandomChangeBigPro = {1, 0, 0, 1};
        });
    }

    static ZuverevGameLayer& zuverev() { return dynamic_cast<ZuverevGameLayer&>(screen()); }
    static const ZuverevRules& rules() { return zuverev().rules().rules(); }
};

// Each pass takes the round's win while the reels turn, prices the stopped grid, checks what the
// screen shows, and reads the win again once the next spin is turning.
TEST_F(ZuverevTest, FreeSpinsStandOneBigWildOverTheFifthReelAndTheirMarkedCellsTurnWildAndPay) {
    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>(30));
    const SymbolSpriteUnit* firstBigWild = nullptr;
    for (int spin = 0; spin < 2; ++spin) {
        SCOPED_TRACE(spin);
        ASSERT_TRUE(waitPastBigWins(reelsTurn));
        // Read before the reels stop, while this spin's win isn't in it yet; read later, it would
        // already hold the amount that is added to it below.
        const std::int64_t roundWin = lastWin();
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 30));
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(grid::at({.x = row, .y = ZuverevRules::kWildReel}), SYMBOL_WILD);
        }
        // A copy, so the cells stay those of this spin while the waits below let the game go on.
        const std::vector<MatrixPos> marked = rules().getSpecialSymbolPosStore();
        ASSERT_EQ(marked.size(), 2U);
        for (const MatrixPos& cell : marked) {
            EXPECT_EQ(grid::at(cell), SYMBOL_WILD);
        }
        // Priced after the loops above have found the wild reel and the marked cells in the result
        // grid, so the amount includes the lines they complete.
        const std::int64_t due = shownGridWin();
        ASSERT_TRUE(waitUntil(
            [] {
                // The big wild counts as standing once it exists, is visible and is the very
                // sprite filed for row 2 of its reel. getSprite takes the reel first, while a
                // MatrixPos holds the row in x and the reel in y.
                const SymbolSpriteUnit* big = zuverev().bigWild();
                return big && big->isVisible() && gameState().getSprite(ZuverevRules::kWildReel, 2) == big;
            },
            10));
        // The first pass compares the pointer with itself; the second proves that the sprite was
        // kept and not built again.
        if (spin == 0) {
            firstBigWild = zuverev().bigWild();
        }
        EXPECT_EQ(zuverev().bigWild(), firstBigWild) << "a later free spin plays the same big wild";
        for (const MatrixPos& cell : marked) {
            ASSERT_TRUE(waitUntil(
                [&] {
                    // The result grid is wild before the sprites are, so the picture gets its own
                    // wait.
                    const SymbolSpriteUnit* shown = gameState().getSprite(cell.y, cell.x);
                    return shown && shown->symbolType() == SYMBOL_WILD;
                },
                5));
        }
        // Reels turning again mean that this spin has been settled. The second pass therefore
        // needs a third spin to follow it.
        ASSERT_TRUE(waitPastBigWins(reelsTurn));
        EXPECT_EQ(lastWin(), roundWin + due) << "the round's win grows by the grid shown, once";
    }
}

// The base game marks no cells and leaves the fifth reel alone: the last character of the third
// string must still be the special symbol at row 2.
TEST_F(ZuverevTest, TheBaseGamePaysTheGridAsDrawn) {
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten({"11111", "23456", "02345"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_TRUE(rules().getSpecialSymbolPosStore().empty());
    EXPECT_EQ(grid::at({.x = 2, .y = ZuverevRules::kWildReel}), ZuverevRules::kSpecial);
    const std::int64_t due = shownGridWin();
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(lastWin(), due);
    // The balance was noted before the spin was pressed, so the stake has to come off it as well
    // as the win go on.
    EXPECT_EQ(coins(), before - totalBet() + due);
}

// The scene is pushed without a spin, so no bet is taken and the balance may grow by the win
// alone.
TEST_F(ZuverevTest, TheStarPickPaysTheLineBetTimesTheThreeValuesOnce) {
    const std::int64_t before = coins();
    engine::director().pushScene(BonusZuverevGame::scene());
    auto* game = waitFor<BonusZuverevGame>(5);
    ASSERT_NE(game, nullptr);
    const std::vector<ZuverevReward*> rewards = game->rewards();
    ASSERT_EQ(rewards.size(), 15U);
    // The tap lands on the reward, yet during the opening it must use up no pick.
    ASSERT_TRUE(tap(rewards[0]->touchSprite()));
    EXPECT_EQ(game->picksLeft(), 3) << "the rewards wait for the star";
    wait(BonusZuverevGame::kOpeningSeconds);

    std::int64_t sum = 0;
    for (std::size_t pick = 0; pick < 3; ++pick) {
        SCOPED_TRACE(pick);
        ASSERT_TRUE(tap(rewards[pick]->touchSprite()));
        sum += rewards[pick]->value();
        EXPECT_TRUE(rewards[pick]->picked());
        // The result of this second tap isn't asserted; what matters is that the total and the
        // picks left stay as the first tap made them, with 2, 1 and 0 left over the three passes.
        tap(rewards[pick]->touchSprite());
        EXPECT_EQ(game->total(), sum) << "a turned reward counts once";
        EXPECT_EQ(game->picksLeft(), 2 - static_cast<int>(pick));
        wait(0.2f);
    }
    tap(rewards[3]->touchSprite());
    EXPECT_EQ(game->total(), sum) << "no fourth pick";
    EXPECT_GE(sum, 6);
    EXPECT_LE(sum, 42);
    // With values 2, 5 and 8 at a line bet of 100 this is 15 * 100 = 1500.
    const std::int64_t win = ResultSteps::lineBet() * sum;
    EXPECT_EQ(game->win(), win);
    ASSERT_NE(waitFor<BonusGameOver>(10), nullptr) << describe();
    for (const ZuverevReward* reward : rewards) {
        EXPECT_FALSE(reward->getCantouch()) << "the rest are shown";
    }
    EXPECT_EQ(gameState().bonus.bonusGameWin, win);
    ASSERT_TRUE(waitUntil([this] { return shows("COLLECT"); }));
    tapLabel("COLLECT");
    // The balance is compared once the scene has gone, so a second payment made while closing
    // would show too.
    ASSERT_TRUE(waitUntil([this] { return !find<BonusZuverevGame>(); }, 10)) << describe();
    EXPECT_EQ(coins(), before + win) << "paid once";
}

// The hints that wiggle a face-down reward while the player makes up their mind are decoration: they draw
// from its stream, so how long the player waits moves none of the game's draws.
TEST_F(ZuverevTest, TheStarPicksHintsDrawNothingFromTheGamesStream) {
    engine::director().pushScene(BonusZuverevGame::scene());
    auto* game = waitFor<BonusZuverevGame>(5);
    ASSERT_NE(game, nullptr);
    wait(BonusZuverevGame::kOpeningSeconds);
    // Four scripted values wait in the game's stream; one draw taken from it would leave three and
    // fail the count below.
    const std::vector<std::uint32_t> next{7, 3, 11, 5};
    Draw::source().script(next);
    const auto hinted = [game] {
        return std::ranges::any_of(game->rewards(), [](const ZuverevReward* reward) {
            return reward->runningTimeline() == "zhengding";
        });
    };
    // A hint has to be seen first, or an untouched script would prove nothing about hints.
    EXPECT_TRUE(waitUntil(hinted, 2)) << "no reward was hinted";
    wait(10 * BonusZuverevGame::kHintEvery);
    EXPECT_EQ(Draw::source().scriptedLeft(), next.size());
    // The source is shared, so values left in the script could answer draws made after this test.
    Draw::source().clearScript();
}

} // namespace
