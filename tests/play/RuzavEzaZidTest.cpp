// Stone Age Giants: in free spins the giant holds reel 0 wild, small figures drop onto the drawn cells, which
// pay wild; the forced big win changes three cells on its chosen free spin.

#include "lines/ResultGrid.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/SlotGameModeOne.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/ruzavezazid/RuzavEzaZidGameLayer.h"

using namespace machine;

namespace {

const MachineTest::Grid kPlain{"12345", "23456", "34567", "45678"};

class RuzavEzaZidTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("RuzavezaZid"));
        finishDailyWinTasks();
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandChangeToWildProb = {1, 0, 0, 1};
            level.vecSymbolShowColFreeSpin = {4, 0, 1, 1, 1, 1};
        });
    }
    static RuzavEzaZidGameLayer& layer() { return dynamic_cast<RuzavEzaZidGameLayer&>(screen()); }
};

TEST_F(RuzavEzaZidTest, TheGiantHoldsReelZeroWildAndTheDroppedCellsPayWild) {
    const std::int64_t before = coins();
    awardFreeSpins(2);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    ASSERT_TRUE(playRewritten(kPlain));
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(grid::at({.x = row, .y = 0}), SYMBOL_WILD);
    }
    const std::vector<MatrixPos> changed = layer().rules().rules().getVecChangeWildPos();
    ASSERT_EQ(changed.size(), 2U);
    for (const MatrixPos& cell : changed) {
        EXPECT_EQ(grid::at(cell), SYMBOL_WILD) << "wild in the result that is paid";
    }
    ASSERT_TRUE(waitUntil([] { return layer().bigFigureShown(); }, 2));

    ASSERT_TRUE(playRewritten(kPlain));
    ASSERT_TRUE(waitPastBigWins([this] { return find<RewardFreespinOver>() != nullptr; }) &&
                waitForPopup<RewardFreespinOver>())
        << describe();
    EXPECT_FALSE(layer().bigFigureShown()) << "the last free spin leaves the column's big wild instead";
    const std::int64_t roundWin = unpaidWin();
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), before + roundWin);
}

// As the figures land, every symbol right of the giant jitters to either side of its place and settles
// back on it, none of them up or down.
TEST_F(RuzavEzaZidTest, TheFiguresLandingShakeTheSymbolsBothWaysAndLeaveThemInPlace) {
    awardFreeSpins(2);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    ASSERT_TRUE(playRewritten(kPlain));
    const SymbolSpriteUnit* symbol = screen().reelLayer(1)->getSpUnitInRow(3);
    ASSERT_NE(symbol, nullptr);
    const engine::Vec2 place = symbol->position();
    bool left = false;
    bool right = false;
    bool upOrDown = false;
    (void)waitUntil(
        [&] {
            left = left || symbol->position().x < place.x - 0.5f;
            right = right || symbol->position().x > place.x + 0.5f;
            upOrDown = upOrDown || symbol->position().y != place.y;
            return false;
        },
        RuzavEzaZidGameLayer::kDropSeconds + 1);
    EXPECT_TRUE(left && right) << "the shake jitters the symbols to both sides";
    EXPECT_FALSE(upOrDown);
    EXPECT_EQ(symbol->position(), place);
}

// The round does not come back after a kill: what its spins have won so far, also the spin whose figures
// were still dropping, is paid as the game next starts, and the machine opens in its base game.
TEST_F(RuzavEzaZidTest, AKillWhileTheFiguresDropPaysTheRoundSoFarOnceAndOpensTheBaseGame) {
    const std::int64_t before = coins();
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    ASSERT_TRUE(playRewritten(kPlain));
    ASSERT_TRUE(
        waitUntil([] { return lineLogic().getNowPlayEffectType() == RuzavEzaZidRules::kChangeWilds; }));
    ASSERT_EQ(layer().rules().rules().getVecChangeWildPos().size(), 2U);
    const std::int64_t won = unpaidWin();
    EXPECT_GT(won, 0) << "the spin being shown is in the round's win";

    for (int launch = 0; launch < 2; ++launch) {
        kill();
        ASSERT_TRUE(openMachine("RuzavezaZid"));
        EXPECT_EQ(coins(), before + won) << launch;
        EXPECT_EQ(unpaidWin(), 0);
        EXPECT_FALSE(isFreeSpinning());
        EXPECT_FALSE(layer().bigFigureShown());
    }
}

TEST_F(RuzavEzaZidTest, AnOwedBigWinChangesThreeCellsOnTheFreeSpinItChose) {
    ProbabilityCtrl::SharedProbaInfo()->setIsInBigWinCtrl(true);
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandChangeToWildProb = {1, 1};
    });
    // The round stays five spins long: scatters drawn in it would lengthen it past the chosen spin.
    drawNoScatters();
    awardFreeSpins(5);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    bool written = false;
    for (int spin = 0; spin < 5 && !written; ++spin) {
        ASSERT_TRUE(waitPastBigWins(reelsTurn)) << describe();
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
        if (layer().rules().rules().bigWins().vecBigWinTimes().empty()) {
            written = true;
            EXPECT_EQ(layer().rules().rules().getVecChangeWildPos().size(), 3U);
        } else {
            EXPECT_TRUE(layer().rules().rules().getVecChangeWildPos().empty()) << "none drawn on the others";
        }
    }
    EXPECT_TRUE(written);
}

} // namespace
