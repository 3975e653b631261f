// Dragonfist played whole: a winning stack of the best symbol stands as one tall symbol for its cells, and in
// free spins a winning wild shows its multiplier over its cell.

#include "lines/ResultGrid.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "reels/ReelTags.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/dragonfist/DragonfistGameLayer.h"

using namespace machine;

namespace {

// Both tests follow one path: a rigged grid lands, the kBigSymbols effect starts and ends, and
// only then are the cells' sprites read from the game state, as the effect changes what they hold.
class DragonfistTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Dragonfist"));
        finishDailyWinTasks();
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandomChangeBigSymbolProb = {1, 1};
            level.vecRandomFsChangeBigSymbolProb = {1, 1};
        });
    }
    // The cast is unchecked, so it holds only while the machine opened in SetUp is on screen.
    static GameModeDragonfist& rules() { return *static_cast<GameModeDragonfist*>(screen().getGameMode()); }
    static bool playing() { return lineLogic().getNowPlayEffectType() == DragonfistRules::kBigSymbols; }
};

TEST_F(DragonfistTest, AWinningStackStandsAsOneTallSymbolThatRidesAwayWithTheNextSpin) {
    // The bet is taken off before the press, so adding the win gives the final balance.
    const std::int64_t before = coins() - totalBet();
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    // Reel 0 reads 0 in all four rows, hence a stack of 4, and the first row's 000 makes a line
    // through it.
    rigRewritten({"00034", "05678", "03456", "06781"});
    ASSERT_TRUE(waitUntil(playing)) << describe();
    ASSERT_EQ(rules().rules().presentedStacks().size(), 1U);
    EXPECT_EQ(rules().rules().presentedStacks().front().count, 4);
    ASSERT_TRUE(waitUntil([] { return !playing(); }, 10));
    SymbolSpriteUnit* tall = gameState().getSprite(0, 0);
    ASSERT_TRUE(tall);
    for (int row = 1; row < 4; ++row) {
        EXPECT_EQ(gameState().getSprite(0, row), tall) << "one symbol stands for the stack";
    }
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(coins(), before + lastWin());

    // A weak pointer doesn't keep the symbol alive, so it turns null once the reels let go of it.
    engine::WeakPtr<SymbolSpriteUnit> held = tall;
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_FALSE(held) << "gone when the next spin stops";
}

TEST_F(DragonfistTest, AWinningWildInFreeSpinsShowsItsMultiplier) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomSymbolMulitip = {1, 0, 1};
    });
    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    ASSERT_TRUE(waitUntilIdle());
    ASSERT_TRUE(waitForNextSpin()) << describe();
    // The third row starts 6W6, so the wild on reel 1 completes a run of three.
    rigRewritten({"81234", "52345", "6W645", "66867"});
    ASSERT_TRUE(waitUntil(playing)) << describe();
    const std::vector<DragonfistRules::DragonfistWildInfo> wilds = rules().rules().presentedWilds();
    // Without a wild the loop below would check nothing and still pass.
    ASSERT_FALSE(wilds.empty());
    ASSERT_TRUE(waitUntil([] { return !playing(); }, 10));
    for (const DragonfistRules::DragonfistWildInfo& wild : wilds) {
        EXPECT_EQ(wild.multiplier, 2);
        // A cell keeps its row in x and its reel in y, while getSprite takes the reel first, so
        // the two are swapped.
        const SymbolSpriteUnit* shown = gameState().getSprite(wild.cell.y, wild.cell.x);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->tag(), ReelTag::kRowOverlay);
    }
}

} // namespace
