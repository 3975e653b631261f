// Sun Chariot: three suns travel the free spins, one a row; a sun that wins stays and plays in the lines as
// its cell, the others roll one reel to the left; when the free spins end the suns go back, hidden.

#include "lines/ResultGrid.h"
#include "machine/screen/SlotGameModeOne.h"
#include "reels/SymbolSpriteUnit.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/sun/SunGameLayer.h"
#include "tools/driver/MissRecord.h"

using namespace machine;

namespace {

class SunTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("Sun"));
        finishDailyWinTasks();
    }
    SunGameLayer& sun() { return dynamic_cast<SunGameLayer&>(screen()); }
    /// As a series that scatters start leaves them.
    void startOnLastReel() {
        for (int row = 0; row < SunRules::kTravellers; ++row) {
            sun().rules().rules().setSpecialSymbolPos({.x = row, .y = 4}, row);
        }
    }
};

TEST_F(SunTest, TheSunsStandHiddenOnTheLastReelUntilTheFreeSpins) {
    for (int row = 0; row < SunRules::kTravellers; ++row) {
        ASSERT_NE(sun().unit(row), nullptr);
        EXPECT_FALSE(sun().unit(row)->isVisible());
    }
    pressSpin();
    ASSERT_TRUE(playRewritten({"12345", "23456", "34567"}));
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_FALSE(sun().unit(0)->isVisible()) << "the base game shows no suns";
    // Kept for the machine's callers; nothing of its own reads it.
    sun().rules().setFixBigWildCol(2);
    EXPECT_EQ(sun().rules().getFixBigWildCol(), 2);
    sun().rules().setSpecialSymbolEffect();
}

TEST_F(SunTest, ASunThatWinsStaysAndTheOthersRollOneReelLeft) {
    startOnLastReel();
    awardFreeSpins(5);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    // Row 0 (the bottom) pays through its sun on reel 4; rows 1 and 2 pay nothing.
    ASSERT_TRUE(playRewritten({"12345", "23456", "00001"}));
    EXPECT_EQ(grid::at({.x = 0, .y = 4}), SYMBOL_WILD);
    EXPECT_EQ(grid::at({.x = 1, .y = 4}), SYMBOL_WILD);
    EXPECT_EQ(grid::at({.x = 2, .y = 4}), SYMBOL_WILD);
    ASSERT_TRUE(waitUntil([&] { return sun().unit(1)->isVisible(); }, 4));
    EXPECT_EQ(sun().heldUnits(), std::vector<int>{0});
    EXPECT_EQ(sun().movingUnits(), (std::vector<int>{1, 2}));
    for (const MissRecord::Entry& missed : MissRecord::find()->take()) {
        EXPECT_NE(missed.miss.name, "sound_sun_rolling.mp3") << "the rolling suns are silent";
    }
    EXPECT_EQ(gameState().getSprite(4, 0), sun().unit(0)) << "the staying sun plays in the lines as its cell";
    EXPECT_EQ(sun().rules().rules().getSpecialSymbolPos(1).y, 3);
    // The next free spin shows the rolled suns where the rules moved them.
    ASSERT_TRUE(playRewritten({"12345", "23456", "34567"}));
    EXPECT_EQ(grid::at({.x = 1, .y = 3}), SYMBOL_WILD);
    EXPECT_EQ(grid::at({.x = 2, .y = 3}), SYMBOL_WILD);
    EXPECT_NE(grid::at({.x = 1, .y = 4}), SYMBOL_WILD);
}

TEST_F(SunTest, TheSunsGoBackHiddenWhenTheFreeSpinsEnd) {
    startOnLastReel();
    awardFreeSpins(1);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    ASSERT_TRUE(playRewritten({"12345", "23456", "34567"}));
    ASSERT_TRUE(waitPastBigWins([] { return !isFreeSpinning(); }, 40));
    (void)tapLabel("COLLECT");
    ASSERT_TRUE(waitUntil([&] { return !sun().unit(1)->isVisible(); }, 20));
}

} // namespace
