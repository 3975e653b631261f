/*
 * Checks that code which knows nothing of the outcome control still sees its state, through
 * functions registered in the shared FeatureCalls. Values are set on the control, then read back
 * through DrawnSpin, QueuedEffects and CsvUtil. The calls are shared by the whole process, so a
 * test that empties them has to fill them again.
 */
#include "outcome/RulesCalls.h"
#include "state/DrawnSpin.h"
#include "state/QueuedEffects.h"
#include "tables/CsvUtil.h"
#include "tests/outcome/OutcomeTest.h"
#include "util/FeatureCalls.h"

// The layers below the outcome control read the spin in hand, and ask for the payout tier, through the calls
// that the rules fill at start-up.
using RulesCalls = OutcomeTest;

TEST_F(RulesCalls, TheLayersBelowReadTheSpinInHandOfTheDrawAndThePayLines) {
    open(MODE_SMALL_WILD);
    ctrl().setTallReel(true);
    ctrl().setIsRewardAutoSpin(true);
    EXPECT_TRUE(DrawnSpin::current().isTallReel());
    EXPECT_TRUE(DrawnSpin::current().getIsRewardAutoSpin());

    evaluate({"12678", "SSS12", "57678"});
    // Rules out that the next line compares 0 with 0.
    ASSERT_GT(lines().getNextFreeTimes(), 0);
    EXPECT_EQ(QueuedEffects::current().getNextFreeTimes(), lines().getNextFreeTimes());
    EXPECT_EQ(QueuedEffects::current().checkFreeSpinEffect(), lines().checkFreeSpinEffect());
}

TEST_F(RulesCalls, TheTierFollowsThePlayersLevelThroughTheTablesCall) {
    open(MODE_SMALL_WILD);
    for (const auto& [level, tier] : {std::pair{1, PAYOUT_1P2}, {20, PAYOUT_1P0}, {35, PAYOUT_1P0}}) {
        data().setCurrLevelIdx(level, false);
        EXPECT_EQ(CsvUtil::sharedCsvUtil()->getCurrPayoutCtrlModeA(), tier) << "level " << level;
    }
}

TEST_F(RulesCalls, WithoutThemNothingIsDrawnOrQueuedAndTheSpinIsNotTouched) {
    open(MODE_SMALL_WILD);
    ctrl().setTallReel(true);
    FeatureCalls& calls = FeatureCalls::shared();
    // A default FeatureCalls has no rules behind it, so the readers fall back to neutral answers:
    // no tall reel, no effect, and a multiplier of 1, which leaves a pay unchanged.
    calls = FeatureCalls();
    EXPECT_FALSE(DrawnSpin::current().isTallReel());
    EXPECT_EQ(DrawnSpin::current().getStructWildMulti(0, 0), 1);
    EXPECT_FALSE(QueuedEffects::current().checkFreeSpinEffect());
    EXPECT_TRUE(ctrl().isTallReel());

    // Refilling makes the tall reel visible again, as the control kept it all along, and restores
    // the calls for the tests that run afterwards.
    fillRulesCalls(calls);
    EXPECT_TRUE(DrawnSpin::current().isTallReel());
}
