// Sleeping Rose: each rose calls a kiss onto another reel, and both turn wild when the reels stop and pay
// wild; in free spins the kiss's whole reel becomes a big wild, which leaves with the next spin.

#include "engine/io/Files.h"
#include "lines/ResultGrid.h"
#include "machine/screen/SlotGameModeOne.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/Spoil.h"
#include "themes/sleepingbeauty/SleepingBeautyGameLayer.h"

using namespace machine;

namespace {

class SleepingBeautyTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("SleepingBeauty"));
        finishDailyWinTasks();
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecFsBonusProb = {1, 0, 1};
            level.vecRandomChangeBigPro = {1, 0, 1};
            level.vecRandomChangeSymbolProb = {1, 0, 1};
        });
    }
    SleepingBeautyGameLayer& beauty() { return dynamic_cast<SleepingBeautyGameLayer&>(screen()); }
    /// The cell shows the machine's wild, as a kiss does once its pulse is done.
    bool showsWild(const MatrixPos& cell) {
        const SymbolSpriteUnit* shown = gameState().getSprite(cell.y, cell.x);
        return shown && shown->getCCBName() == "Socre_" + themeName() + "_Wild.ccbi";
    }
    static int wildsOnGrid() {
        const auto cells = grid::visible();
        return static_cast<int>(std::ranges::count_if(
            cells, [](const MatrixPos& cell) { return grid::at(cell) == SYMBOL_WILD; }));
    }
};

TEST_F(SleepingBeautyTest, ARoseAndItsKissTurnWildAtTheStopAndPayOnce) {
    EXPECT_NE(beauty().background(), nullptr);
    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(playRewritten({"12345", "2B456", "34567"}));
    const std::vector<ChangeWildPair> pairs = beauty().rules().rules().getPairPos();
    ASSERT_EQ(pairs.size(), 1U);
    EXPECT_EQ(grid::at(pairs.front().first), SYMBOL_WILD);
    EXPECT_EQ(grid::at(pairs.front().second), SYMBOL_WILD);
    EXPECT_EQ(wildsOnGrid(), 2) << "two cells a pair outside free spins";
    const std::int64_t won = lastWin();
    // The kiss's wild stands over the partner once the pulse is done.
    ASSERT_TRUE(waitUntil([&] { return showsWild(pairs.front().second); }, 4));
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before - totalBet() + won);
}

TEST_F(SleepingBeautyTest, AFreeSpinsKissTurnsItsReelIntoABigWildThatLeavesWithTheNextSpin) {
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    ASSERT_TRUE(playRewritten({"12345", "23456", "34567"}));
    EXPECT_TRUE(screen().runningTimeline() == "freespin" || screen().lastTimeline() == "freespin")
        << "the screen wears its free-spin look";
    const std::vector<ChangeWildPair> pairs = beauty().rules().rules().getPairPos();
    ASSERT_EQ(pairs.size(), 1U) << "one rose comes on the free spin";
    const int reel = pairs.front().second.y;
    EXPECT_EQ(wildReels(), std::vector<int>{reel});
    EXPECT_EQ(grid::at(pairs.front().first), SYMBOL_WILD);
    ASSERT_TRUE(waitUntil([&] { return beauty().bigWild(reel) != nullptr; }, 4));
    EXPECT_EQ(beauty().bigWild(reel)->getCCBName(), "Score_" + themeName() + "_Big_wild.ccbi");
    ASSERT_TRUE(playRewritten({"12345", "23456", "34567"}));
    EXPECT_EQ(beauty().bigWild(reel), nullptr) << "gone when the next spin's reels stop";
}

TEST_F(SleepingBeautyTest, RosesThatFindNoKissKeepTheQueueGoing) {
    // Three roses and no pairing: the machine has no bonus game, so the spin ends as any other.
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecFsBonusProb = {1, 1, 0};
    });
    pressSpin();
    ASSERT_TRUE(playRewritten({"12345", "BBB56", "34567"}));
    EXPECT_TRUE(beauty().rules().rules().getPairPos().empty());
    ASSERT_TRUE(idlePastBigWins());
    pressSpin();
    EXPECT_TRUE(waitUntil(reelsTurn));
}

// A screen whose download lost the layer the kisses pulse in still turns each kiss wild, on a plain spin and
// as a big wild in free spins, and goes on to the next spin.
TEST_F(SleepingBeautyTest, AScreenWithoutTheKissesLayerStillTurnsThemWildAndGoesOn) {
    const std::optional<KeptFile> kept =
        loseMemberOfDownload("GameScreen" + themeName() + ".ccbi", "npclayer", profile());
    ASSERT_TRUE(kept) << "the screen is the downloaded one and binds the layer";
    ASSERT_TRUE(restart());
    ASSERT_EQ(beauty().getNpcLayer(), nullptr);
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecFsBonusProb = {1, 0, 1};
        level.vecRandomChangeBigPro = {1, 0, 1};
        level.vecRandomChangeSymbolProb = {1, 0, 1};
    });

    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(playRewritten({"12345", "2B456", "34567"}));
    const std::vector<ChangeWildPair> pairs = beauty().rules().rules().getPairPos();
    ASSERT_EQ(pairs.size(), 1U);
    const std::int64_t won = lastWin();
    ASSERT_TRUE(waitUntil([&] { return showsWild(pairs.front().second); }, 4)) << describe();
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before - totalBet() + won) << "paid once";

    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    ASSERT_TRUE(playRewritten({"12345", "23456", "34567"}));
    ASSERT_EQ(beauty().rules().rules().getPairPos().size(), 1U);
    ASSERT_TRUE(playRewritten({"12345", "23456", "34567"})) << "the next free spin comes";
    engine::Files::writeFile(kept->path, kept->text);
}

} // namespace
