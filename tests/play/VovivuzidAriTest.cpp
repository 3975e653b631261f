// Outback Bounty played whole: its own screen, a wild reel in every free spin, and three bonus symbols, which
// open no game here, that never stall the round.

#include "machine/freespins/FreeSpinLayer.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/common/CellRules.h"
#include "themes/vovivuzidari/VovododozGameLayer.h"

using namespace machine;

namespace {

const MachineTest::Grid kLosing{"01234", "12340", "23401"};

class VovivuzidAriTest : public FeatureTest {
protected:
    void SetUp() override { ASSERT_TRUE(openMachine("VovivuzidAri")); }

    static int wildReels() {
        int reels = 0;
        for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
            bool wild = true;
            for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
                wild = wild && reelConfig().symbolAt(row, reel) == SYMBOL_WILD;
            }
            reels += wild ? 1 : 0;
        }
        return reels;
    }

    /// Plays the next free spin, collecting the big wins that its wilds bring on the way. A grid that the
    /// test writes replaces what the rules drew, wild reel and all.
    bool playFreeSpin(const std::optional<Grid>& grid = std::nullopt) {
        const bool started = waitCollecting(reelsTurn);
        if (!started) {
            return false;
        }
        if (grid) {
            rig(*grid);
        }
        return waitUntil([] { return !reelsTurn(); });
    }
};

TEST_F(VovivuzidAriTest, EveryFreeSpinShowsAWildReelAndThreeBonusSymbolsNeverStallTheRound) {
    EXPECT_TRUE(dynamic_cast<VovododozGameLayer*>(&screen()));
    startSpin(kLosing);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(wildReels(), 0) << "no wild reel before free spins";

    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    const int spins = lineLogic().getFreeSpinCount();
    ASSERT_GT(spins, 2);
    // The round's free spins are drawn as they come: scatters drawn there would add to the count.
    drawNoScatters();
    ASSERT_TRUE(playFreeSpin()) << describe();
    EXPECT_GE(wildReels(), 1);

    // Bonus symbols beside the wild reel: the banner plays, no game opens, and the round goes on.
    ASSERT_TRUE(playFreeSpin(Grid{"W1234", "WBBB0", "W3401"})) << describe();
    ASSERT_TRUE(waitUntil([] { return reelConfig().getCurrGoScreen() == TAG_SCREEN_TYPE::Machine; }, 10));
    ASSERT_TRUE(playFreeSpin()) << "the next free spin plays" << describe();
    EXPECT_GE(wildReels(), 1);
    EXPECT_EQ(lineLogic().getFreeSpinCount(), spins - 3);
}

TEST_F(VovivuzidAriTest, ScattersInAFreeSpinAddSpinsAndTheRoundGoesOnWithItsWildReel) {
    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    const int spins = lineLogic().getFreeSpinCount();
    ASSERT_TRUE(playFreeSpin(Grid{"W1234", "WSSS0", "W3401"})) << describe();
    ASSERT_TRUE(playFreeSpin()) << "the round goes on" << describe();
    EXPECT_GE(wildReels(), 1);
    EXPECT_GT(lineLogic().getFreeSpinCount(), spins - 2) << "the retrigger added spins";
}

} // namespace
