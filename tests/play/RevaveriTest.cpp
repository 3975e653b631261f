// Revaveri: the elephant stamps a reel wild and holds it through up to three respins until it pays; in free
// spins a reel is wild and ice covers cells of one symbol, which the stamp breaks.

#include "devtools/TestSlotProg.h"
#include "lines/ResultGrid.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/TestSpinPath.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/revaveri/RevaveriGameLayer.h"

using namespace machine;

namespace {

/// With reel 2 wild, no line pays: the first two reels share no symbol.
const RiggedGrid kLosing{"05312", "16423", "27534"};

class RevaveriTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Revaveri"));
        finishDailyWinTasks();
        stampReel(true);
    }
    /// Whether the next spins outside free spins stamp reel 2 wild.
    static void stampReel(bool stamps) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([stamps](CsvLevelsInfo& level) {
            level.vecFsBonusProb = stamps ? std::vector<int>{1, 0, 1} : std::vector<int>{1, 1, 0};
            level.vecSymbolChangeToWildProb = {1, 0, 0, 1};
            level.vecRandomChangeBigPro = {1, 0, 0, 0, 1};
            level.vecSymbolFSChangeToWildProb = {1, 0, 0, 0, 1};
        });
    }
    /// `rigRewritten` over a grid that holds no big wild of the draw's.
    static void rigDrawn(const Grid& grid) {
        for (int reel = 0; reel < grid::reels(); ++reel) {
            ProbabilityCtrl::SharedProbaInfo()->setBigSymLocalDataNull(reel);
        }
        rigRewritten(grid);
    }
    static RevaveriGameLayer& revaveri() { return static_cast<RevaveriGameLayer&>(screen()); }
    static RevaveriRules& rules() { return static_cast<GameModeRevaveri*>(screen().getGameMode())->rules(); }
    static bool stopped() { return !reelsTurn(); }
};

TEST_F(RevaveriTest, AStampedReelRespinsThreeTimesWhileItDoesNotPayAndThenLetsGo) {
    const std::int64_t before = coins();
    pressSpin();
    rigDrawn(kLosing);
    ASSERT_TRUE(waitUntil(stopped));
    EXPECT_EQ(wildReels(), std::vector<int>{2});
    EXPECT_TRUE(lineLogic().checkCopyCurrSpinEffectType(RevaveriRules::kRespin));
    EXPECT_EQ(lastWin(), 0);
    stampReel(false);

    std::int64_t won = 0;
    for (int respin = 1; respin <= 3; ++respin) {
        SCOPED_TRACE(respin);
        // The rules rewrite the rigged grid as they stood before the respin was drawn, so that they do once.
        const RevaveriRules asDrawn = rules();
        ASSERT_TRUE(waitPastBigWins(reelsTurn)) << "the respin starts by itself";
        EXPECT_GE(gameState().respin.rewardSpinNum, 0) << "the count never runs below none";
        ASSERT_NE(revaveri().bigWildOverlay(), nullptr) << "the big wild stands over the held reel";
        rules() = asDrawn;
        rigDrawn(kLosing);
        ASSERT_TRUE(waitUntil(stopped));
        if (respin < 3) {
            EXPECT_EQ(wildReels(), std::vector<int>{2});
            EXPECT_TRUE(lineLogic().checkCopyCurrSpinEffectType(RevaveriRules::kRespin));
        } else {
            EXPECT_FALSE(lineLogic().checkCopyCurrSpinEffectType(RevaveriRules::kRespin));
        }
        EXPECT_EQ(lastWin(), shownGridWin());
        won += lastWin();
    }
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_FALSE(waitUntil(reelsTurn, 3)) << "never a fourth respin";
    EXPECT_EQ(gameState().respin.rewardSpinNum, 0);
    EXPECT_EQ(revaveri().bigWildOverlay(), nullptr) << "gone with the sequence";
    EXPECT_EQ(coins(), before - totalBet() + won) << "one bet for the four spins";
}

TEST_F(RevaveriTest, AStampThatPaysAtOnceGetsNoRespinAndAnOwedBigWinStaysBehind) {
    ProbabilityCtrl::SharedProbaInfo()->setIsInBigWinCtrl(true);
    const std::int64_t before = coins();
    pressSpin();
    EXPECT_TRUE(ProbabilityCtrl::SharedProbaInfo()->getIsInBigWinCtrl())
        << "left for the next machine that builds it";
    rigDrawn({"00312", "16423", "27534"});
    ASSERT_TRUE(waitUntil(stopped));
    EXPECT_EQ(wildReels(), std::vector<int>{2});
    EXPECT_FALSE(lineLogic().checkCopyCurrSpinEffectType(RevaveriRules::kRespin));
    const std::int64_t won = lastWin();
    EXPECT_GT(won, 0);
    EXPECT_EQ(won, shownGridWin());
    stampReel(false);
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_FALSE(waitUntil(reelsTurn, 3));
    EXPECT_EQ(revaveri().bigWildOverlay(), nullptr);
    EXPECT_EQ(coins(), before - totalBet() + won);
}

TEST_F(RevaveriTest, FreeSpinsHaveAWildReelAndIceThatBreaksBeforeTheQueueGoesOn) {
    stampReel(false);
    pressSpin();
    rigDrawn(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>());
    ASSERT_TRUE(idlePastBigWins());
    for (int spin = 0; spin < 2; ++spin) {
        SCOPED_TRACE(spin);
        ASSERT_TRUE(waitPastBigWins(reelsTurn));
        rigDrawn(kLosing);
        ASSERT_TRUE(waitUntil(stopped));
        EXPECT_EQ(wildReels(), std::vector<int>{3});
        EXPECT_NE(screen().reelLayer(3)->getBigSymbolSp(), nullptr) << "one big wild over the reel";
        const std::vector<MatrixPos> ice = gameState().getMatrixPos();
        ASSERT_EQ(ice.size(), 3U);
        std::size_t covers = 0;
        for (int reel = 0; reel < grid::reels(); ++reel) {
            covers += screen().reelLayer(reel)->getvecSpriteIceTime().size();
        }
        EXPECT_EQ(covers, 3U) << "the reels lay ice over each";
        for (const MatrixPos& cell : ice) {
            EXPECT_EQ(grid::at(cell), grid::at(ice.front())) << "one symbol under the ice";
            EXPECT_NE(cell.y, 3);
        }
        EXPECT_TRUE(lineLogic().checkCopyCurrSpinEffectType(RevaveriRules::kIce));
        EXPECT_FALSE(lineLogic().checkCopyCurrSpinEffectType(RevaveriRules::kRespin));
    }
}

} // namespace

namespace {

/// The measuring run plays a stamped reel's respins within the paid spin that stamped it, free of the bet, as
/// play starts them by themselves: left for the next paid spins, they were paid spins that kept the reel.
TEST_F(RevaveriTest, TheMeasuringRunPlaysTheRespinsOfAStampedReelWithinItsPaidSpin) {
    engine::RefPtr<TestSlotProg> harness = TestSlotProg::create(&screen());
    ASSERT_TRUE(harness);
    setCoins(1'000'000'000);
    int respins = 0;
    for (int spin = 0; spin < 60; ++spin) {
        const int spinsBefore = gameState().getTotalSpinNum();
        const int freeSpinsBefore = gameState().getTestFreeSpinCount();
        const std::int64_t before = coins();
        const std::int64_t wonBefore = gameState().getTestTotalWinCoin();
        ASSERT_TRUE(screen().part<TestSpinPath>().playPaidSpin());
        EXPECT_EQ(rules().reSpinTimes(), 0)
            << "spin " << spin << ": no respin is left for the next paid spin";
        // As in play, the respin that ends a chain leaves none left, never fewer, and no respin pending.
        EXPECT_EQ(gameState().respin.rewardSpinNum, 0) << "spin " << spin;
        EXPECT_FALSE(screen().spinState().m_bRewardSpinMode) << "spin " << spin;
        EXPECT_EQ(coins() - before, gameState().getTestTotalWinCoin() - wonBefore - totalBet())
            << "spin " << spin;
        respins += gameState().getTotalSpinNum() - spinsBefore - 1 -
                   (gameState().getTestFreeSpinCount() - freeSpinsBefore);
    }
    EXPECT_GT(respins, 0);
}

} // namespace
