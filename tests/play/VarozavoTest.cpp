// Varozavo: the tiger runs from a bonus symbol to the first reel, the cells it passes turn wild and the spin
// pays the grid shown, once; in free spins the placed pair's reels stand as the two halves of a big wild.

#include "lines/ResultGrid.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/retired/varozavo/VarozavoGameLayer.h"

using namespace machine;

namespace {

class VarozavoTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Varozavo"));
        finishDailyWinTasks();
    }

    static VarozavoGameLayer& varozavo() { return dynamic_cast<VarozavoGameLayer&>(screen()); }
};

TEST_F(VarozavoTest, TheTigerRunsToTheFirstReelAndTheSpinPaysTheGridShownOnce) {
    const std::int64_t before = coins();
    pressSpin();
    rigRewritten({"01234", "567B8", "12345"});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    const std::vector<MatrixPos> cells = varozavo().rules().rules().getChangeWildPosStore();
    ASSERT_EQ(cells.size(), 4U);
    for (int reel = 0; reel < 4; ++reel) {
        EXPECT_EQ(grid::at({.x = 1, .y = reel}), SYMBOL_WILD);
    }
    const std::int64_t due = shownGridWin();
    ASSERT_TRUE(waitUntil([] { return varozavo().tigerRunner() && varozavo().tigerRunner()->isVisible(); }));
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_FALSE(varozavo().tigerRunner()->isVisible()) << "the tiger hides where it stopped";
    for (const MatrixPos& cell : cells) {
        const SymbolSpriteUnit* shown = gameState().getSprite(cell.y, cell.x);
        ASSERT_NE(shown, nullptr);
        EXPECT_NE(shown, varozavo().getReelCopySymbol(cell)) << "a wild stands for the cell";
    }
    EXPECT_EQ(lastWin(), due);
    EXPECT_EQ(coins(), before - totalBet() + due);
}

TEST_F(VarozavoTest, AFreeSpinsPairStandsAsTheTwoHalvesOfABigWildOverItsReels) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneBoolTag = {1, 0, 1};
        level.vecSymbolShowCol = {1, 0, 1, 0, 0, 0};
    });
    // A bonus symbol drawn beneath the scatters would run the tiger over them, and scatters drawn on the free
    // spin would win more of them, on a spin that places no pair.
    drawNoBonus();
    drawNoScatters();
    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>(30));
    ASSERT_TRUE(waitPastBigWins(reelsTurn, 60));
    const std::int64_t earlier = lastWin();
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 30));
    EXPECT_EQ(lastWin() - earlier, shownGridWin()) << "the round's win grows by the grid shown, once";
    const std::vector<MatrixPos> pair = varozavo().rules().rules().getSymbol9PosStore();
    ASSERT_EQ(pair.size(), 2U);
    EXPECT_EQ(pair[0].y, 1);
    EXPECT_EQ(pair[1].y, 2);
    ASSERT_TRUE(waitUntil(
        [] {
            return gameState().getSprite(1, 0) &&
                   gameState().getSprite(1, 0)->getCCBName().find("Big_Wild") != std::string::npos;
        },
        10));
    const bool topLeft = varozavo().rules().rules().getfreespinType() == TIGER_PAIR_TOP_LEFT;
    EXPECT_EQ(gameState().getSprite(1, 2)->getCCBName(), VarozavoGameLayer::bigWildLayout(topLeft ? 1 : 0));
    EXPECT_EQ(gameState().getSprite(2, 0)->getCCBName(), VarozavoGameLayer::bigWildLayout(topLeft ? 0 : 1));
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(grid::at({.x = row, .y = 1}), SYMBOL_WILD);
        EXPECT_EQ(grid::at({.x = row, .y = 2}), SYMBOL_WILD);
    }
}

} // namespace
