// Alien Acres (Zaraz) played whole: a UFO for each bonus symbol, which leaves wilds and flies off before the
// lines show, and three bonus symbols, which open no game here, that never stall the machine nor a round of
// free spins.

#include "machine/freespins/FreeSpinLayer.h"
#include "machine/screen/SlotGameModeOne.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/zaraz/ZarazGameLayer.h"

using namespace machine;

namespace {

const MachineTest::Grid kLosing{"01234", "12340", "23401"};

class ZarazTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Zaraz"));
        // A bonus symbol drawn beneath a rigged grid would send its UFO over the grid's scatters and turn
        // them wild; a test that wants one puts it on the grid.
        drawNoBonus();
    }

    static ZarazGameLayer& ufoScreen() { return static_cast<ZarazGameLayer&>(screen()); }

    /// Writes the grid over the one drawn for the spin whose reels have just started, and lets the rules
    /// rewrite it as they would a drawn one.
    bool playDrawn(const Grid& grid) {
        if (!waitUntil(reelsTurn)) {
            return false;
        }
        rigRewritten(grid);
        return waitUntil([] { return !reelsTurn(); });
    }

    /// Waits until the machine is idle, collecting the big wins that the wilds bring on the way.
    bool settle() {
        return waitCollecting([&] { return screen().spinState().areGatesOpen(); });
    }
};

TEST_F(ZarazTest, EachBonusSymbolsUfoLeavesWildsAndTheLinesWaitForTheLast) {
    ASSERT_TRUE(dynamic_cast<ZarazGameLayer*>(&screen()));
    pressSpin();
    ASSERT_TRUE(playDrawn({"01234", "1B340", "234B1"}));
    const std::vector<MatrixPos> paths = ufoScreen().rules().rules().presented().wildCells;
    ASSERT_GE(paths.size(), 2U);
    for (const MatrixPos& cell : paths) {
        EXPECT_EQ(reelConfig().symbolAt(cell.x, cell.y), SYMBOL_WILD) << cell.x << "," << cell.y;
    }
    EXPECT_TRUE(waitUntil([] { return lineLogic().getNowPlayEffectType() == ZarazRules::kUfo; }, 5));
    ASSERT_TRUE(settle()) << describe();
    EXPECT_EQ(ufoScreen().goneUfos(), 2) << "both UFOs flew off";
}

TEST_F(ZarazTest, ThreeBonusSymbolsNeverStallTheMachineNorTheRound) {
    pressSpin();
    ASSERT_TRUE(playDrawn({"01234", "BBB40", "23401"}));
    ASSERT_TRUE(settle()) << describe();
    EXPECT_EQ(reelConfig().getCurrGoScreen(), TAG_SCREEN_TYPE::Machine);

    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    const int spins = lineLogic().getFreeSpinCount();
    ASSERT_TRUE(playDrawn({"01234", "BBB40", "23401"})) << describe();
    ASSERT_TRUE(waitCollecting(reelsTurn)) << "the next free spin starts" << describe();
    EXPECT_EQ(lineLogic().getFreeSpinCount(), spins - 2) << "the round keeps its spins";
}

TEST_F(ZarazTest, ScattersInAFreeSpinAddSpinsAndTheRoundGoesOn) {
    // No bonus is added to the free spin, whose UFO would turn the scatters rigged after the draw wild.
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) { level.vecAddBonusProb = {1, 1}; });
    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    const int spins = lineLogic().getFreeSpinCount();
    ASSERT_TRUE(waitPastBigWins(reelsTurn, 60)) << describe();
    rig(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    ASSERT_TRUE(waitPastBigWins(reelsTurn, 60)) << "the round goes on" << describe();
    EXPECT_GT(lineLogic().getFreeSpinCount(), spins - 2) << "the retrigger added spins";
}

} // namespace
