// Zuza: in free spins each wild turns into the wild of its drawn multiplier, by which its lines are paid
// once; the base game multiplies nothing and pays the grid shown, once.

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "lines/ResultGrid.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SpecialSymbolUnit.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/retired/zuza/ZuzaBonusGame.h"
#include "themes/retired/zuza/ZuzaGameLayer.h"

using namespace machine;

namespace {

// Runs the theme on its real screen; the helper casts by reference and so throws if another screen
// is open.
class ZuzaTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Zuza"));
        finishDailyWinTasks();
    }

    static ZuzaGameLayer& zuza() { return dynamic_cast<ZuzaGameLayer&>(screen()); }
};

TEST_F(ZuzaTest, AFreeSpinPaysItsLinesTimesTheirWildsMultipliersOnceAndTheWildsShowThem) {
    // Edited in this test alone, before the spin that leads to the free spins; both wilds of the
    // rigged grid are then expected to draw x3.
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneSymbolRase = {1, 0, 0, 0, 1};
    });
    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>(30));
    ASSERT_TRUE(waitPastBigWins(reelsTurn));
    // The first free spin is turning by now, so this holds what the round had won before it.
    const std::int64_t earlier = lastWin();
    rigRewritten({"0W0W0", "12345", "23456"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    // The round's win grows once, by the lines priced with their wilds' multipliers.
    const std::int64_t multiplied = shownGridWin();
    // The same grid is priced twice: with the drawn multipliers, and with their list emptied. The
    // list belongs to the shared outcome, so it's put back before the game runs on.
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    const std::vector<structChangeMultiWild> drawn = outcome.getVecStructMultipleWild();
    outcome.setVecStructMultipleWild({});
    const std::int64_t plain = shownGridWin();
    outcome.setVecStructMultipleWild(drawn);
    EXPECT_GT(plain, 0);
    // At least three times, not exactly: the top row holds two wilds, so a line can cross both. A
    // plain win of 200 needs 600 or more here.
    EXPECT_GE(multiplied, plain * 3) << "every winning line crosses a wild of x3";
    EXPECT_EQ(lastWin() - earlier, multiplied);
    // Positions and multipliers are two lists in the same order: entry 0 of one belongs to entry 0
    // of the other.
    const std::vector<MatrixPos> wilds = zuza().rules().rules().getFreeSpinWildPos();
    ASSERT_EQ(wilds.size(), 2U);
    EXPECT_EQ(zuza().rules().rules().getFreeSpinRaseNum(), (std::vector<int>{3, 3}));
    ASSERT_TRUE(waitUntil(
        [&] {
            // The wait is for the second wild, and the first is then checked without one, so the
            // test relies on the first having turned by the time the second has. getSprite takes
            // the reel first, hence y before x.
            const SymbolSpriteUnit* wild = gameState().getSprite(wilds[1].y, wilds[1].x);
            return wild && wild->getCCBName() == ZuzaGameLayer::multiplierWildLayout(3);
        },
        10));
    EXPECT_EQ(gameState().getSprite(wilds[0].y, wilds[0].x)->getCCBName(),
              ZuzaGameLayer::multiplierWildLayout(3));
}

// Uses the same grid as the free spin test, so a multiplied win could come from nothing but the
// multipliers leaking into the base game.
TEST_F(ZuzaTest, TheBaseGameMultipliesNothing) {
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten({"0W0W0", "12345", "23456"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_TRUE(zuza().rules().rules().getFreeSpinWildPos().empty());
    const std::int64_t due = shownGridWin();
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(lastWin(), due);
    // The balance was noted before the spin, so both the stake and the win are in the difference.
    EXPECT_EQ(coins(), before - totalBet() + due);
}

// The draws left lead through the test: 3 while the opening draw runs, 2 at the first offer, 1
// after trying again. Taking that second offer ends the game with a draw unused.
TEST_F(ZuzaTest, TheBonusGamesTryAgainReplacesTheOfferAndTakingItPaysItTimesTheBetOnce) {
    const std::int64_t before = coins();
    engine::director().pushScene(ZuzaBonusGame::scene());
    auto* game = waitFor<ZuzaBonusGame>(5);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->tiles().size(), 10U);
    ASSERT_TRUE(game->takeButton() && game->tryAgainButton());
    // Tapped during the opening, the take button must do nothing; had it worked, the game would
    // end before its first offer.
    tap(game->takeButton()->getTouchSprite()->worldPosition());
    EXPECT_EQ(game->drawsLeft(), 3) << "the opening draw holds every touch";

    // An offer counts as shown when the number of draws left has dropped to the given one, which
    // each draw does once.
    const auto offerShown = [&](int drawsLeft) {
        return waitUntil([&] { return game->drawsLeft() == drawsLeft; }, 5);
    };
    // Works the offer out again from the two tiles: they must differ, and at() throws on an index
    // outside the value table.
    const auto drawn = [&] {
        const auto [first, second] = game->drawnTiles();
        EXPECT_NE(first, second);
        return ZuzaBonusGame::kTileValues.at(static_cast<std::size_t>(first)) +
               ZuzaBonusGame::kTileValues.at(static_cast<std::size_t>(second));
    };
    ASSERT_TRUE(offerShown(2));
    EXPECT_EQ(game->offer(), drawn());
    tap(game->tryAgainButton()->getTouchSprite()->worldPosition());
    ASSERT_TRUE(offerShown(1)) << "trying again draws anew";
    // Kept from before the button is tapped, so the payment is held against what the player was
    // shown.
    const std::int64_t offer = game->offer();
    EXPECT_EQ(offer, drawn());

    tap(game->takeButton()->getTouchSprite()->worldPosition());
    // Input closes with the tap itself, before the result appears, so a second tap can't take the
    // offer again.
    EXPECT_FALSE(game->takesInput());
    auto* result = waitFor<BonusGameOver>(5);
    ASSERT_NE(result, nullptr);
    // An offer is a multiple of the total bet: 50 at a bet of 200 pays 10,000.
    EXPECT_EQ(gameState().bonus.bonusGameWin, offer * totalBet());
    ASSERT_TRUE(waitUntil([this] { return shows("COLLECT"); }));
    tapLabel("COLLECT");
    // The scene must be gone before the balance is read, so a payment repeated on closing would be
    // noticed.
    ASSERT_TRUE(waitUntil([this] { return !find<ZuzaBonusGame>(); }, 10)) << describe();
    EXPECT_EQ(coins(), before + offer * totalBet()) << "paid once";
}

// Trying again at 2 and at 1 draws left uses the draws up. With 0 left nothing is tapped, and the
// result has to appear by itself.
TEST_F(ZuzaTest, TheThirdDrawIsPaidWithoutAsking) {
    engine::director().pushScene(ZuzaBonusGame::scene());
    auto* game = waitFor<ZuzaBonusGame>(5);
    ASSERT_NE(game, nullptr);
    for (int draw = 2; draw >= 1; --draw) {
        ASSERT_TRUE(waitUntil([&] { return game->drawsLeft() == draw; }, 5));
        tap(game->tryAgainButton()->getTouchSprite()->worldPosition());
    }
    ASSERT_TRUE(waitUntil([&] { return game->drawsLeft() == 0; }, 5));
    EXPECT_FALSE(game->takesInput()) << "neither button answers";
    const std::int64_t offer = game->offer();
    // The tiles are drawn, so the test can hold the offer to a range but not to one number.
    EXPECT_GE(offer, 30);
    EXPECT_LE(offer, 1000);
    ASSERT_NE(waitFor<BonusGameOver>(5), nullptr);
    EXPECT_EQ(gameState().bonus.bonusGameWin, offer * totalBet());
}

} // namespace
