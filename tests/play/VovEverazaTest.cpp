// Viking Axes: a bonus symbol beside a wild throws it onto another reel, which turns wild from top to bottom
// and pays as the reels then show it, once.

#include "lines/ResultGrid.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/voveveraza/VovEverazaGameLayer.h"

using namespace machine;

namespace {

class VovEverazaTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("VovEveraza"));
        finishDailyWinTasks();
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandChangeToWildProb = {1, 1, 0};
            level.vecSymbolChangeToWildProb = {1, 0, 1};
        });
    }
    VovEverazaGameLayer& vikings() { return dynamic_cast<VovEverazaGameLayer&>(screen()); }
    static std::vector<MatrixPos> listed(const char* key) { return gameState().findMatrixPosVecForKey(key); }
};

TEST_F(VovEverazaTest, APairsWildTurnsItsReelWildAtTheStopAndTheSpinPaysTheGridShownOnce) {
    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(playRewritten({"12345", "2W4B6", "34567"}));
    const std::vector<MatrixPos> wilds = listed(GameModeVovEveraza::kChangeWildPos);
    ASSERT_EQ(wilds.size(), 1U);
    ASSERT_EQ(listed(GameModeVovEveraza::kBonusSymbolPos).size(), 1U);
    EXPECT_EQ(wildReels(), std::vector<int>{wilds.front().y});
    const std::int64_t won = lastWin();
    EXPECT_EQ(won, shownGridWin());
    // The reel's thrown wild shows, and is hidden again once the reel shows its own wild.
    ASSERT_TRUE(waitUntil([&] { return vikings().thrownWild(wilds.front().y)->isVisible(); }, 3));
    ASSERT_TRUE(waitUntil([&] { return !vikings().thrownWild(wilds.front().y)->isVisible(); }, 4));
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before - totalBet() + won);
}

TEST_F(VovEverazaTest, FreeSpinsPairTheirOwnWildAndBonusSymbol) {
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    ASSERT_TRUE(playRewritten({"W2345", "2B456", "34567"}));
    const std::vector<MatrixPos> wilds = listed(GameModeVovEveraza::kChangeWildPos);
    ASSERT_EQ(wilds.size(), 1U);
    EXPECT_EQ(wildReels(), std::vector<int>{wilds.front().y});
    EXPECT_EQ(lastWin(), shownGridWin());
}

} // namespace
