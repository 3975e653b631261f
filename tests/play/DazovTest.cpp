// Frosty Dice (Dazov) played whole: a landed wild shows its multiplier and multiplies its line, and in free
// spins the sled crosses the reels and throws multiplier wilds, which the spin pays and the round keeps.

#include "machine/screen/SlotGameModeOne.h"
#include "reels/ReelTags.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/dazov/DazovGameLayer.h"

using namespace machine;

namespace {

class DazovTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Dazov"));
        finishDailyWinTasks();
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandomOneBoolTag = {1, 0, 1};
            level.vecRandomChangeSymbolProb = {1, 0, 0, 1};
            level.vecRandomOneSymbolRase = {1, 0, 0, 0, 1};
            level.vecRandomOneSymbolRaseFreespin = {1, 0, 0, 1};
        });
    }

    static DazovGameLayer& dazov() { return dynamic_cast<DazovGameLayer&>(screen()); }

    /// Writes the grid over the drawn one, and has the rules decide its wilds as they would a drawn one's.
    bool playDrawn(const Grid& grid) {
        if (!waitPastBigWins(reelsTurn)) {
            return false;
        }
        rig(grid);
        screen().getGameMode()->operatNextSpinInfo();
        screen().gameModeOne()->drawReel();
        return waitUntil([] { return !reelsTurn(); });
    }
};

TEST_F(DazovTest, ALandedWildShowsItsMultiplierAndMultipliesItsLineOnce) {
    const std::int64_t before = coins() - totalBet();
    pressSpin();
    ASSERT_TRUE(playDrawn({"01234", "8W834", "01234"}));
    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_EQ(dazov().rules().getNormalRaseNum(), std::vector<int>{3});
    const SymbolSpriteUnit* wild = screen().getReelCopySymbol({1, 1});
    ASSERT_TRUE(wild);
    EXPECT_EQ(wild->getCCBName().rfind("Socre_Dazov_Wild3", 0), 0u) << wild->getCCBName();
    const std::int64_t win = lastWin();
    EXPECT_GE(win, 3 * smallWin());
    EXPECT_EQ(win % 3, 0);
    EXPECT_EQ(coins(), before + win) << "paid once";
}

TEST_F(DazovTest, InFreeSpinsTheSledThrowsMultiplierWildsThatPayAndTheRoundKeepsItsSpins) {
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    const std::int64_t coinsBefore = coins();
    ASSERT_TRUE(playDrawn({"01234", "56781", "12345"}));
    const std::vector<MatrixPos> thrown = dazov().rules().getFreeSpinWildPos();
    ASSERT_EQ(thrown.size(), 2u);
    ASSERT_TRUE(waitUntil([] { return dazov().flyPerson() && dazov().flyPerson()->isVisible(); }, 2));
    const int left = lineLogic().getFreeSpinCount();
    ASSERT_TRUE(
        waitUntil([] { return lineLogic().getNowPlayEffectType() != GameModeDazov::kDroppedWilds; }, 10))
        << describe();
    for (const MatrixPos& cell : thrown) {
        EXPECT_EQ(reelConfig().getSelValidSymbolData(cell.x, cell.y).symbolType, SYMBOL_WILD);
        const SymbolSpriteUnit* wild = gameState().getSprite(cell.y, cell.x);
        ASSERT_TRUE(wild) << cell.x << "," << cell.y;
        EXPECT_EQ(wild->tag(), ReelTag::kRowOverlay);
        EXPECT_EQ(wild->getCCBName().rfind("Socre_Dazov_Wild2", 0), 0u) << wild->getCCBName();
    }
    EXPECT_EQ(lineLogic().getFreeSpinCount(), left);
    EXPECT_EQ(coins(), coinsBefore) << "the round pays its wins at its end";
    wait(DazovGameLayer::kFlight + 0.5f);
    EXPECT_FALSE(dazov().flyPerson()->isVisible()) << "the sled has left";
}

} // namespace
