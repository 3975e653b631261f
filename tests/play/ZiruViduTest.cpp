// Thunder Drake: a bonus symbol calls reels that turn wild at the stop and pay wild, each shown as a big wild
// that leaves with the next spin.

#include "lines/ResultGrid.h"
#include "machine/screen/SlotGameModeOne.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/themes/common/ShownFoot.h"
#include "themes/ziruvidu/ZiruViduGameLayer.h"

using namespace machine;

namespace {

class ZiruViduTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("ZiruVidu"));
        finishDailyWinTasks();
    }
    ZiruViduGameLayer& drake() { return dynamic_cast<ZiruViduGameLayer&>(screen()); }
};

TEST_F(ZiruViduTest, ABonusTurnsTheFirstAndLastReelsIntoBigWildsThatPayOnce) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecSymbolChangeToWildProb = {1, 0, 0, 0, 1};
    });
    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(playRewritten({"12345", "23B56", "34567"}));
    EXPECT_EQ(wildReels(), (std::vector<int>{0, 4}));
    const std::int64_t won = lastWin();
    EXPECT_GT(won, 0);
    ASSERT_TRUE(waitUntil([&] { return drake().bigWild(0) && drake().bigWild(4); }, 3));
    step(60);
    for (const int reel : {0, 4}) {
        // The reel's own wilds show beneath the drake: its plate, inset from its picture's edge, reaches
        // below the lowest one's caption.
        EXPECT_LT(pictures::shownFoot(*drake().bigWild(reel)),
                  pictures::shownFoot(*screen().reelLayer(reel)->getSpUnitInRow(0)) - 1)
            << "reel " << reel;
    }
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before - totalBet() + won);
    pressSpin();
    ASSERT_TRUE(playRewritten({"12345", "23456", "34567"}));
    EXPECT_EQ(drake().bigWild(0), nullptr) << "gone with the next spin";
}

TEST_F(ZiruViduTest, ThreeBonusSymbolsCallAReelAndTheSpinEndsAsAnyOther) {
    // The machine has no bonus game: three bonus symbols turn a reel wild, and the queue goes on.
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecSymbolChangeToWildProb = {1, 0, 1};
    });
    pressSpin();
    ASSERT_TRUE(playRewritten({"12345", "BBB56", "34567"}));
    ASSERT_EQ(drake().rules().rules().getBonusPos().size(), 3U);
    EXPECT_EQ(wildReels().size(), 1U);
    ASSERT_TRUE(idlePastBigWins());
    pressSpin();
    EXPECT_TRUE(waitUntil(reelsTurn));
}

TEST_F(ZiruViduTest, FreeSpinsPlaceTheirOwnBonusSymbol) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneBoolTag = {1, 0, 1};
        level.vecShowWildProb = {1, 0, 1};
    });
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    ASSERT_TRUE(playRewritten({"B2345", "2B456", "34567"}));
    EXPECT_EQ(drake().rules().rules().getBonusPos().size(), 1U);
    EXPECT_EQ(wildReels().size(), 1U);
}

} // namespace
