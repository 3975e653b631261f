// Meteor Canyon (Vezedur) played whole: free spins with a fixed wild reel or a meteorite strike, and no fixed
// reel left to the base game or the next machine once the round is over.

#include "machine/freespins/FreeSpinLayer.h"
#include "outcome/ProbabilityCtrl.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/vezedur/VezedurGameLayer.h"
#include "tools/driver/LevelRows.h"

using namespace machine;

namespace {

class VezedurTest : public FeatureTest {
protected:
    void SetUp() override { ASSERT_TRUE(openMachine("Vezedur")); }

    static VezedurGameLayer& canyon() { return static_cast<VezedurGameLayer&>(screen()); }

    /// Lets the next spin be drawn and stop, collecting the big wins on the way.
    bool playDrawnSpin() {
        return waitCollecting(reelsTurn) && waitCollecting([] { return !reelsTurn(); });
    }
};

TEST_F(VezedurTest, FreeSpinsStrikeOrFixAReelAndLeaveNoFixedReelAfterTheRound) {
    EXPECT_TRUE(dynamic_cast<VezedurGameLayer*>(&screen()));
    // Free spins drawn in the round would lengthen it past its waits: only the rigged grid awards any.
    drawNoScatters();
    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    const int spins = lineLogic().getFreeSpinCount();
    bool fixed = false;
    bool struck = false;
    for (int spin = 0; spin < spins; ++spin) {
        ASSERT_TRUE(playDrawnSpin()) << spin << describe();
        const int reel = canyon().rules().getFixColAppoStore();
        if (reel >= 0) {
            fixed = true;
            for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
                EXPECT_EQ(reelConfig().symbolAt(row, reel), SYMBOL_WILD);
            }
        } else if (!canyon().rules().getVecChangeWildPos().empty()) {
            struck = true;
            for (const MatrixPos& cell : canyon().rules().getVecChangeWildPos()) {
                EXPECT_EQ(reelConfig().symbolAt(cell.x, cell.y), SYMBOL_WILD);
            }
        }
    }
    EXPECT_TRUE(fixed || struck);
    ASSERT_TRUE(waitCollecting([&] { return !isFreeSpinning() && screen().spinState().areGatesOpen(); }, 180))
        << describe();
    EXPECT_EQ(ProbabilityCtrl::SharedProbaInfo()->getFixReelNum(), -1)
        << "the round's last fixed reel is gone";
    startSpin({"01234", "12340", "23401"});
    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_EQ(ProbabilityCtrl::SharedProbaInfo()->getFixReelNum(), -1);
}

TEST_F(VezedurTest, ThreeBonusSymbolsNeverStallTheMachineNorTheRound) {
    // The door game has no way in from the reels: the bonus line pays, the machine stays and plays on.
    const std::int64_t before = coins() - totalBet();
    startSpin({"01234", "BBB40", "23401"});
    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_EQ(reelConfig().getCurrGoScreen(), TAG_SCREEN_TYPE::Machine);
    EXPECT_EQ(coins(), before + lastWin());

    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    const int spins = lineLogic().getFreeSpinCount();
    ASSERT_GT(spins, 2);
    ASSERT_TRUE(waitPastBigWins(reelsTurn, 60)) << describe();
    rig({"01234", "BBB40", "23401"});
    // The next spin holds a wild reel: a meteorite spin turns wild, as the reels stop, the cells that its
    // draw chose, which the scatters rigged over them would then lose.
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecFsBonusProb = always(1); });
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    ASSERT_TRUE(waitPastBigWins(reelsTurn, 60)) << "the next free spin starts" << describe();
    EXPECT_EQ(lineLogic().getFreeSpinCount(), spins - 2) << "the round keeps its spins";

    // Scatters in a free spin add spins, and the round goes on with them.
    rig(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    ASSERT_TRUE(waitPastBigWins(reelsTurn, 60)) << "the round goes on" << describe();
    EXPECT_GT(lineLogic().getFreeSpinCount(), spins - 3) << "the retrigger added spins";
}

} // namespace
