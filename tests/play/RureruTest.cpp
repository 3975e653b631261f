// Rureru: pairs of reels, Romeo's rose beside Romeo, placed before the reels run and paid as one big wild
// two reels wide.

#include "lines/ResultGrid.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/rureru/RureruGameLayer.h"
#include "tools/driver/LevelRows.h"

using namespace machine;

namespace {

// Plays whole spins on the Rureru machine with the level tables edited, so that the reel pair
// lands where a test wants it. Each test sets the draw through placePairs before it presses spin,
// then rigs the symbols beneath the pair. It checks the grid and the win once the reels stop, and
// the big wild and the balance only after the effects have ended.
class RureruTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Rureru"));
        // A daily task finished by one of these spins would pay coins too and upset the exact
        // balance checked below.
        finishDailyWinTasks();
    }

    /// Every spin places one pair, its Romeo reel `romeo`; none in free spins unless `inFreeSpins`.
    static void placePairs(int romeo, bool inFreeSpins = false) {
        // The Romeo reel is the right one of the two: 2 turns reels 1 and 2 wild, 4 turns reels 3
        // and 4.
        CsvUtil::sharedCsvUtil()->editCsvLevelData([romeo, inFreeSpins](CsvLevelsInfo& level) {
            level.vecPairSymbolProb = {1, 0, 1};
            level.vecFsPairSymbolProb = inFreeSpins ? std::vector<int>{1, 0, 1} : std::vector<int>{1, 1};
            level.vecSpecialShowColProb = always(romeo);
        });
    }
    // The unchecked cast holds only while the machine that SetUp opened is on screen.
    static RureruGameLayer& rureru() { return static_cast<RureruGameLayer&>(screen()); }
};

TEST_F(RureruTest, APairIsPaidAsTheWildReelsShownAndStandsAsOneBigWildAfterItsSetPiece) {
    placePairs(2);
    const std::int64_t before = coins();
    pressSpin();
    // Each string is a row. With reels 1 and 2 wild, the 3, 4 and 5 on reel 0 each run on to three
    // reels, so lines win through the pair.
    rigRewritten({"34567", "45678", "56782"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_EQ(wildReels(), (std::vector<int>{1, 2}));
    const std::int64_t won = lastWin();
    EXPECT_GT(won, 0);
    EXPECT_EQ(won, shownGridWin()) << "the pay is that of the grid shown";
    EXPECT_TRUE(lineLogic().checkCopyCurrSpinEffectType(RureruRules::kPair));
    ASSERT_NE(rureru().choiceFrame(1), nullptr);

    ASSERT_TRUE(idlePastBigWins());
    ASSERT_EQ(rureru().reelBigWilds().size(), 1U);
    EXPECT_EQ(gameState().getSprite(1, 0), rureru().reelBigWilds().front()) << "it stands for both reels";
    EXPECT_EQ(gameState().getSprite(2, 2), rureru().reelBigWilds().front());
    EXPECT_EQ(coins(), before - totalBet() + won) << "paid once";

    // The big wild goes when the next spin's reels stop.
    placePairs(0);
    startSpin(losingGrid());
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_TRUE(rureru().reelBigWilds().empty());
}

TEST_F(RureruTest, APairThatNoLineCrossesPaysWildAndShowsTheLinesAtOnce) {
    placePairs(4);
    pressSpin();
    // Reel 0 holds only 5 and reel 1 only 6, so every line breaks before it reaches the wilds on
    // reels 3 and 4.
    rigRewritten({"56723", "56734", "56745"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_EQ(wildReels(), (std::vector<int>{3, 4}));
    EXPECT_EQ(lastWin(), shownGridWin());
    EXPECT_FALSE(lineLogic().checkCopyCurrSpinEffectType(RureruRules::kPair));
    // The pair's cells show the wilds that they pay as.
    for (const MatrixPos& cell : grid::ofReel(3)) {
        // In a MatrixPos y is the reel and x the row, while getSprite takes the reel first.
        ASSERT_NE(gameState().getSprite(cell.y, cell.x), nullptr);
        EXPECT_EQ(gameState().getSprite(cell.y, cell.x)->symbolType(), SYMBOL_WILD);
    }
    ASSERT_TRUE(waitUntilIdle(5)) << "nothing waits for a set piece that does not play";
    EXPECT_TRUE(rureru().reelBigWilds().empty());
}

TEST_F(RureruTest, TheSpinThatAwardsFreeSpinsHasNoPairAndFreeSpinsDrawTheirOwn) {
    // The tables draw a pair for the triggering spin as well, so its absence there comes from the
    // scatters, not from the draw.
    placePairs(1, true);
    pressSpin();
    rigRewritten(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    EXPECT_TRUE(wildReels().empty());
    EXPECT_TRUE(GameModeRureru::pairsInPlay().empty());
    ASSERT_TRUE(waitFor<FreeSpinLayer>());
    ASSERT_TRUE(idlePastBigWins());
    for (int spin = 0; spin < 2; ++spin) {
        SCOPED_TRACE(spin);
        ASSERT_TRUE(playRewritten({"34567", "45678", "56782"}));
        EXPECT_EQ(wildReels(), (std::vector<int>{0, 1}));
        EXPECT_TRUE(lineLogic().checkCopyCurrSpinEffectType(RureruRules::kPair));
    }
}

} // namespace
