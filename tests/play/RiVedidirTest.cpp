// Red Hood Woods: a standing one-cell wild grows over its reel after the stop and the grid is priced again.
// When it grows over a scatter that completed an award, the award is lost with it, and a free-spin round goes
// on with the count it had: on its last spin the round ends, whether the award was drawn or rigged.

#include "lines/GameLineLogic.h"
#include "lines/ResultGrid.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "outcome/ColumnWildInfo.h"
#include "outcome/ProbabilityCtrl.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tools/driver/LevelRows.h"

#include <cstdint>

using namespace machine;

namespace {

class RiVedidirTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("RiVedidir"));
        finishDailyWinTasks();
        drawNoBonus();
        // No new wild is drawn on the rigged spins, so none lands on a scatter of their own.
        CsvUtil::sharedCsvUtil()->editCsvLevelData(
            [](CsvLevelsInfo& level) { level.vecShowWildProb = always(0); });
    }

    /// Rigs the spin that has just started with three scatters in the middle row, and a standing one-cell
    /// wild on the second reel's bottom row, which grows over the second scatter when the reels stop.
    static void rigCoveredAward() {
        ProbabilityCtrl::SharedProbaInfo()->getWildInfo()[1] = {true, 0, ColumnWildInfo::kShown, 1, nullptr};
        rig(scatterGrid());
    }

    /// Plays losing free spins until the one whose count says `left` are to come after it has started.
    bool startSpinWithLeft(int left) {
        for (int spins = 0; spins < 60; ++spins) {
            if (!waitForNextSpin()) {
                return false;
            }
            if (lineLogic().getFreeSpinCount() == left) {
                return true;
            }
            rig(losingGrid());
            if (!waitUntil([] { return !reelsTurn(); }, 30)) {
                return false;
            }
        }
        return false;
    }

    bool openRound() {
        startSpin(scatterGrid());
        return waitPastBigWins(isFreeSpinning);
    }
};

TEST_F(RiVedidirTest, AWildGrownOverTheAwardOnTheLastFreeSpinEndsTheRound) {
    ASSERT_TRUE(openRound()) << describe();
    ASSERT_TRUE(startSpinWithLeft(0)) << describe();
    rigCoveredAward();
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 30)) << describe();
    ASSERT_EQ(grid::at({.x = 1, .y = 1}), SYMBOL_WILD) << "the wild grew over the scatter";
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 0) << "the covered award gave no spins";
    const std::int64_t round = lastWin();

    ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << "the round ends on its last spin; " << describe();
    const std::int64_t before = coins();
    EXPECT_EQ(unpaidWin(), round);
    ASSERT_TRUE(collect()) << describe();
    EXPECT_EQ(coins(), before + round) << "the round is paid once";
    EXPECT_FALSE(isFreeSpinning());
    wait(3);
    EXPECT_FALSE(reelsTurn()) << "no spin follows the round by itself";
}

// As in play: the last spin's own draw holds the award, so its start neither ends the round nor stops the
// spins to come, and the wild that grows over a scatter of it takes both the award and the round away.
TEST_F(RiVedidirTest, AWildGrownOverTheLastFreeSpinsDrawnAwardEndsTheRound) {
    ASSERT_TRUE(openRound()) << describe();
    ASSERT_TRUE(startSpinWithLeft(1)) << describe();
    rig(losingGrid());
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 30)) << describe();
    ProbabilityCtrl::SharedProbaInfo()->addThreeScatter();

    ASSERT_TRUE(waitForNextSpin()) << describe();
    ASSERT_EQ(lineLogic().getFreeSpinCount(), 0);
    const Cells scatters = grid::holding(grid::visible(), {SYMBOL_SCATTER});
    ASSERT_EQ(scatters.size(), 3u) << "the spin draws its award";
    ASSERT_GT(lineLogic().getNextFreeTimes(), 0);
    ASSERT_FALSE(lineLogic().checkFreeSpinOverEffect()) << "its start does not end the round";
    // A two-cell wild stands on the first scatter's reel, and grows over the whole reel.
    const MatrixPos scatter = scatters.front();
    ProbabilityCtrl::SharedProbaInfo()->getWildInfo()[scatter.y] = {true, (scatter.x + 1) % 3,
                                                                    ColumnWildInfo::kShown, 2, nullptr};
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 30)) << describe();
    ASSERT_EQ(grid::at(scatter), SYMBOL_WILD) << "the wild grew over a scatter";
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 0) << "the covered award gave no spins";
    const std::int64_t round = lastWin();

    // No spin is played at none left: the round's result comes first.
    ASSERT_TRUE(waitUntil(
        [this] {
            collectBigWin();
            return reelsTurn() || find<RewardFreespinOver>() != nullptr;
        },
        60))
        << describe();
    ASSERT_FALSE(reelsTurn()) << "a spin was played at none left";
    ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
    const std::int64_t before = coins();
    EXPECT_EQ(unpaidWin(), round);
    ASSERT_TRUE(collect()) << describe();
    EXPECT_EQ(coins(), before + round) << "the round is paid once";
    EXPECT_FALSE(isFreeSpinning());
    wait(3);
    EXPECT_FALSE(reelsTurn()) << "no spin follows the round by itself";
}

TEST_F(RiVedidirTest, AWildGrownOverTheAwardOnAnEarlierFreeSpinLeavesTheCountAsItWas) {
    ASSERT_TRUE(openRound()) << describe();
    ASSERT_TRUE(startSpinWithLeft(1)) << describe();
    rigCoveredAward();
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 30)) << describe();
    ASSERT_EQ(grid::at({.x = 1, .y = 1}), SYMBOL_WILD) << "the wild grew over the scatter";
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 1);

    // The one spin left is played, and then the round ends.
    ASSERT_TRUE(waitForNextSpin()) << describe();
    EXPECT_TRUE(isFreeSpinning());
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 0);
    rig(losingGrid());
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 30)) << describe();
    ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
    ASSERT_TRUE(collect()) << describe();
    EXPECT_FALSE(isFreeSpinning());
}

} // namespace
