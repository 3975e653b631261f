// Wool Ball Kittens: in free spins the balls divide, their copies stand over the reels as wilds that stay,
// and the round's end turns them back into cells; the round pays once.

#include "lines/ResultGrid.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/SlotGameModeOne.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/woolball/WoolBallGameLayer.h"

using namespace machine;

namespace {

/// Reels 1 and 3 are all scatters: no line wins, whatever turns wild.
const MachineTest::Grid kNoLine{"1S2S3", "4S5S6", "7S8S0"};

class WoolBallTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("WoolBall"));
        finishDailyWinTasks();
        // Two balls each free spin.
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandChangeToWildProb = {1, 0, 0, 1};
        });
    }
    /// Writes the grid over the drawn one and has the rules rewrite it from where they stood before the spin,
    /// as they would a drawn one.
    bool playDrawn(const Grid& grid) {
        const WoolBallRules before = rules().rules();
        if (!waitPastBigWins(reelsTurn)) {
            return false;
        }
        rules().rules() = before;
        rigRewritten(grid);
        return waitUntil([] { return !reelsTurn(); });
    }
    static WoolBallGameLayer& layer() { return dynamic_cast<WoolBallGameLayer&>(screen()); }
    static GameModeWoolBall& rules() { return layer().rules(); }
};

TEST_F(WoolBallTest, BallsDivideIntoCopiesThatStayWildOverTheReelsUntilTheRoundEndsAndItPaysOnce) {
    const std::int64_t before = coins();
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(isFreeSpinning));

    ASSERT_TRUE(playDrawn(kNoLine));
    const std::vector<MatrixPos> balls = rules().rules().shown().balls;
    const std::vector<MatrixPos> targets = rules().rules().shown().targets;
    for (const MatrixPos& ball : balls) {
        EXPECT_EQ(grid::at(ball), SYMBOL_WILD);
    }
    ASSERT_EQ(balls.size(), 2U);
    ASSERT_EQ(targets.size(), 4U) << "two copies a ball";
    ASSERT_TRUE(waitUntil(
        [&] {
            return std::ranges::all_of(targets, [](const MatrixPos& cell) { return layer().copyOver(cell); });
        },
        6))
        << "the copies land on their cells";

    ASSERT_TRUE(playDrawn(kNoLine));
    for (const MatrixPos& target : targets) {
        EXPECT_NE(layer().copyOver(target), nullptr) << "its copy stays over the reel";
    }
    for (const MatrixPos& target : targets) {
        EXPECT_EQ(grid::at(target), SYMBOL_WILD) << "a fixed wild the next spin";
    }

    ASSERT_TRUE(playDrawn(kNoLine));
    EXPECT_TRUE(rules().rules().shown().balls.empty()) << "the last free spin shows no division";
    ASSERT_TRUE(waitPastBigWins([this] { return find<RewardFreespinOver>() != nullptr; }) &&
                waitForPopup<RewardFreespinOver>());
    EXPECT_TRUE(rules().rules().fixedWilds().empty());
    for (int reel = 0; reel < grid::reels(); ++reel) {
        for (int row = 0; row < grid::rows(); ++row) {
            EXPECT_EQ(layer().copyOver({.x = row, .y = reel}), nullptr)
                << "the round's end takes the copies off";
        }
    }
    const std::int64_t roundWin = unpaidWin();
    EXPECT_EQ(coins(), before);
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), before + roundWin);
}

} // namespace
