// Machines whose three bonus symbols play the BONUS GAME banner with no game behind it: Golden Orchard's and
// Coin Tree Fortune's jackpots come from their trees, Slipper Castle's castle from its path, and Sleeping
// Rose and Viking Axes have no game. The banner plays, pays nothing, and the machine plays on, also after a
// kill while it shows.

#include "engine/scene/Director.h"
#include "machine/MachineServices.h"
#include "machine/screen/LevelBgLayer.h"
#include "state/BonusGameTable.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tools/driver/LevelRows.h"

using namespace machine;

namespace {

const MachineTest::Grid kBonusGrid{"12345", "BBB45", "34567"};

class BonusBannerTest : public FeatureTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine(GetParam()));
        ASSERT_FALSE(BonusGameTable::shared()->has(GetParam()));
        keepToTheGrid();
    }

    /// The spins start no tree, path, throw or pairing of the machine's own: the grid is the test's.
    static void keepToTheGrid() {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecRandomOneSymbolNum = always(0);
            level.vecRandomChangeSymbolProb = always(0);
            level.vecRandomSpecialSymbolProb = always(0);
            level.vecRandomInrsSpecialSymbolProb = always(0);
            level.vecRandChangeToWildProb = always(0);
            level.vecFsBonusProb = always(0);
        });
    }

    /// Spins onto three bonus symbols, as the machine's rules would have drawn them, and waits for the
    /// banner.
    bool spinOntoTheBanner() {
        pressSpin();
        rigAsDrawn(kBonusGrid);
        return waitUntil([] { return rootLayer().child(RootTag::kFeatureBanner) != nullptr; }, 20);
    }

    /// A spin that wins nothing starts and ends.
    bool playsOn() {
        pressSpin();
        if (!waitUntil(reelsTurn, 10)) {
            return false;
        }
        rig(losingGrid());
        return waitUntilIdle();
    }
};

TEST_P(BonusBannerTest, ThreeBonusSymbolsPlayTheBannerAlonePayNothingForItAndTheMachinePlaysOn) {
    const int scenes = engine::director().sceneCount();
    const std::int64_t before = coins() - totalBet();
    ASSERT_TRUE(spinOntoTheBanner()) << describe();
    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_EQ(engine::director().sceneCount(), scenes) << "no game opened";
    EXPECT_EQ(reelConfig().getCurrGoScreen(), TAG_SCREEN_TYPE::Machine);
    EXPECT_EQ(coins(), before + lastWin()) << "only the lines are paid";
    EXPECT_EQ(unpaidWin(), 0);
    EXPECT_EQ(savedCoins(), coins());
    ASSERT_TRUE(playsOn()) << describe();
}

TEST_P(BonusBannerTest, AKillWhileTheBannerShowsLeavesNothingOwedAndTheMachinePlaysOn) {
    ASSERT_TRUE(spinOntoTheBanner()) << describe();
    const std::int64_t stored = savedCoins();
    kill();
    ASSERT_TRUE(openMachine(GetParam())) << describe();
    keepToTheGrid();
    EXPECT_EQ(coins(), stored);
    EXPECT_EQ(unpaidWin(), 0);
    EXPECT_EQ(reelConfig().getCurrGoScreen(), TAG_SCREEN_TYPE::Machine);
    ASSERT_TRUE(playsOn()) << describe();
    EXPECT_EQ(savedCoins(), coins());
}

INSTANTIATE_TEST_SUITE_P(Machines, BonusBannerTest,
                         testing::Values("OrchardNew", "ZozoVore", "DodozadER", "SleepingBeauty",
                                         "VovEveraza"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
