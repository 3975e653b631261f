/*
 * Takes the collect event's model from a stored document through its dates, gates, bet brackets,
 * item drops and step rewards to a restart of the game. A test stores an event, changes the clock,
 * the settings or the scripted draws, and reads the answers from the model, the player's standing
 * from user() and the saved text from storedProgress(). Changes made directly in the tables reach
 * the model when it is told to load again, so such tests call its update or init method before
 * they check. Drops depend on an armed spin, the current bet, room in the hand and one scripted
 * draw.
 */
#include "state/SqliteDataCenter.h"
#include "tests/quests/CollectEventFixture.h"
#include "util/TimeUtil.h"

#include <fmt/format.h>

using engine::Json;

namespace {

using CollectModel = CollectEventFixture;

// Seconds since 1970 in UTC: the day's midnight is 1'709'596'800, and 54'000 seconds more are 15
// hours.
constexpr std::int64_t kFifthOfMarch2024At15 = 1'709'650'800;

std::int64_t timeOf(const char* text) {
    return TimeUtil::getTimeByFormatedString(text);
}

TEST_F(CollectModel, OpensOnTheDayItIsFirstMetAndKeepsThoseDates) {
    // The clock is set before the event is stored, because the first meeting fixes the dates for
    // good.
    setTime(kFifthOfMarch2024At15);
    store(document());
    // The dates worked out on that day are kept in the settings, where later loads find them
    // again.
    EXPECT_EQ(engine::Settings::shared().getString("CollectActivity_Auto_Start"), "2024-03-05 00:00:00");
    EXPECT_EQ(engine::Settings::shared().getString("CollectActivity_Auto_End"), "2024-03-12 00:00:00");
    EXPECT_EQ(model().getCollectActStatus(), CollectActivityDataManager::kRunning);
    EXPECT_TRUE(model().getHaveCollectActivity());

    setTime(timeOf("2024-03-08 22:00:00"));
    EXPECT_EQ(model().getLeftTime(), "4") << "3 days and 2 hours count the day in progress";
    setTime(timeOf("2024-03-11 01:00:00"));
    EXPECT_EQ(model().getLeftTime(), "23:00:00");
    // The last second still runs and the end itself is already over: the end isn't part of the
    // event.
    setTime(timeOf("2024-03-12 00:00:00") - 1);
    EXPECT_EQ(model().getCollectActStatus(), CollectActivityDataManager::kRunning);
    setTime(timeOf("2024-03-12 00:00:00"));
    EXPECT_EQ(model().getCollectActStatus(), static_cast<int>(EventStatus::Ended));
    EXPECT_FALSE(model().getHaveCollectActivity());

    // A later edition that also starts automatically keeps the first dates.
    Json later = document();
    // Counted afresh, 30 days would move the end into April; the end of the first edition has to
    // stand.
    later.set("endTime", "30");
    store(later, 2);
    EXPECT_EQ(model().window().end, timeOf("2024-03-12 00:00:00"));
}

TEST_F(CollectModel, StaysClosedUntilTheControlTableAndThePlayerAllowIt) {
    store(document());
    ASSERT_TRUE(model().getHaveCollectActivity());

    // The announced edition becomes 7 while the stored document is still the earlier one; such a
    // mismatch alone closes the event.
    engine::Settings::shared().setInt(CollectActivityDataManager::kEventName, 7);
    model().updateCollectActivityData();
    EXPECT_FALSE(model().getHaveCollectActivity()) << "the zip on the device is not the announced one";

    // Switched off is a gate of its own, tested here through the second argument of the
    // announcement.
    announce(7, 0);
    model().updateCollectActivityData();
    EXPECT_FALSE(model().getHaveCollectActivity()) << "the event's row is switched off";

    Json high = document();
    // Storing this edition opens the gates closed above, which leaves the level as the reason for
    // the refusal.
    high.set("limitLevel", 20);
    store(high);
    EXPECT_FALSE(model().getHaveCollectActivity());
    EXPECT_EQ(model().getCollectActStatus(), static_cast<int>(EventStatus::Unavailable));
    // Raising the level isn't enough by itself in this test; the model looks at it again when it
    // is initialised.
    DataCenter::SharedDataCenter()->setCurrLevelIdx(20, true);
    model().initCollectActivityData();
    EXPECT_TRUE(model().getHaveCollectActivity()) << "the next look after reaching the level loads it";

    // The flag is looked up at each question: the answer changes without the model being loaded
    // again.
    engine::Settings::shared().setBool("completed_first_quest", false);
    EXPECT_FALSE(model().getHaveCollectActivity()) << "hidden until the first quest is done";

    engine::Settings::shared().setBool("completed_first_quest", true);
    Json newer = document();
    // An event for a newer app is the one state that is shown and yet not played: it is reported
    // as present but drops no items.
    newer.set("supportVersion", "99.0.0");
    store(newer);
    EXPECT_EQ(model().getCollectActStatus(), CollectActivityDataManager::kNeedsNewerApp);
    EXPECT_TRUE(model().getHaveCollectActivity()) << "shown, so that the player is asked to update";
    EXPECT_FALSE(model().iSAddCollectItemEffect());
}

// The index counts from 0. An average of exactly 5000 still belongs to the first bracket and 5001
// to the second, which also takes whatever lies above it.
TEST_F(CollectModel, TheBracketFollowsTheAverageBet) {
    store(document());
    for (const auto& [average, bracket] : {std::pair<std::int64_t, int>{500, 0},
                                           {1000, 0},
                                           {5000, 0},
                                           {5001, 1},
                                           {20000, 1},
                                           {50000, 1},
                                           {999999, 1}}) {
        model().calculateUserDifficultyIndex(average);
        EXPECT_EQ(user().difficultyIndex, bracket) << average;
    }
}

TEST_F(CollectModel, TheChanceRunsAlongTheBracketAndTheHintSaysWhichWay) {
    store(document());
    struct Case {
        std::int64_t bet;
        float chance;
        const char* hint;
    };
    // Row 0 runs from 1000 at 1% to 10000 at 5%; its inner point takes no part.
    for (const Case& change :
         {Case{1000, 0.01f, "collectmin"}, Case{5500, 0.03f, "collectadd"}, Case{3250, 0.02f, "idleframe"},
          Case{3250, 0.02f, "collectadd"}, Case{20000, 0.05f, "collectmax"},
          Case{400, 0.01f - 600 * 0.04f / 9000, "dontcollect"}}) {
        model().updateCollectUserInfoDifficultyDegree(change.bet);
        EXPECT_NEAR(user().probability, change.chance, 1e-4f) << change.bet;
        EXPECT_EQ(model().getRemindBoxAnimationName(), change.hint) << change.bet;
    }
}

TEST_F(CollectModel, AnArmedSpinDropsByTheChanceUntilTheHandIsFull) {
    store(document());
    model().updateCollectUserInfoDifficultyDegree(1000); // 1%: a draw below 100 of 10000 drops
    // Armed once for several draws: neither a miss nor a find disarms the model, so the test must
    // clear the flag itself further down.
    model().isArmed = true;
    // 100 isn't below the threshold of 100 and misses; 99 is and drops. The standing began with
    // one item, so the count becomes 2.
    scriptDraws({100, 99});
    EXPECT_FALSE(model().iSAddCollectItemEffect());
    EXPECT_TRUE(model().iSAddCollectItemEffect());
    EXPECT_EQ(user().itemCount, 2);
    // The new count is saved as part of the drop, without a separate call.
    EXPECT_EQ(storedProgress(), R"({"collect_item_num":2,"collect_total_progress":0,"collect_avg_bet":1000,)"
                                R"("collect_difficulty_index":0})");

    // One below the limit of 30, so the next find fills the hand and raises the flag.
    model().updateCollectUserInfoItemNum(29);
    scriptDraws({0});
    EXPECT_TRUE(model().iSAddCollectItemEffect());
    EXPECT_EQ(user().itemCount, 30);
    EXPECT_TRUE(model().isFull);
    // A draw of 0 lies under any threshold above zero, so the miss can't be blamed on chance. The
    // same draw serves the two refusals that follow.
    scriptDraws({0});
    EXPECT_FALSE(model().iSAddCollectItemEffect()) << "a full hand finds nothing";
    model().updateCollectUserInfoItemNum(29);
    EXPECT_FALSE(model().isFull) << "until a roulette spin uses one";

    // At 400 the chance is still about 0.73%, which a draw of 0 would meet; the refusal comes from
    // the bet itself.
    model().updateCollectUserInfoDifficultyDegree(400);
    scriptDraws({0});
    EXPECT_FALSE(model().iSAddCollectItemEffect()) << "nothing drops below the bracket's lowest bet";
    model().isArmed = false;
    // The bet goes back to one that can drop, which leaves the missing arming as the only
    // obstacle.
    model().updateCollectUserInfoDifficultyDegree(1000);
    scriptDraws({0});
    EXPECT_FALSE(model().iSAddCollectItemEffect()) << "only a paid spin arms a drop";
}

// A bracket whose chance runs past certainty finds an item at every draw, as any chance above 1 does; one
// whose line holds no number (its ends a float's whole range apart) finds none. Neither is cast into a
// threshold that no whole number holds.
TEST_F(CollectModel, AChancePastWhatAThresholdHoldsStillDecidesTheDrop) {
    struct Case {
        float first, last;
        std::int64_t bet;
        bool drops;
    };
    constexpr float kHuge = 3e38f; // near the most a float holds: the span between -kHuge and it is past it
    // A bet of 10000 sits at the end of the line, so its chance is the last value, 3e38 or 2. In
    // the last case the span from -3e38 to 3e38 is infinite as a float, and at the first bet that
    // infinity is multiplied by zero, which gives no number.
    for (const Case& row : {Case{0.01f, kHuge, 10000, true}, Case{0.01f, 2.0f, 10000, true},
                            Case{-kHuge, kHuge, 1000, false}}) {
        SCOPED_TRACE(fmt::format("{} to {} at {}", row.first, row.last, row.bet));
        Json event = document();
        event.set("collect_difficulty",
                  Json::array({Json::object({{"bet", Json::array({1000, 10000})},
                                             {"prob", Json::array({row.first, row.last})},
                                             {"reward_rase", 1.0},
                                             {"limitMinBet", 0}})}));
        store(event);
        model().updateCollectUserInfoDifficultyDegree(row.bet);
        model().isArmed = true;
        // Each case gets the draw that speaks against it: 9999, the highest of 10000, would miss
        // any chance short of certainty, and 0 would meet any chance above none.
        scriptDraws({row.drops ? 9999U : 0U});
        EXPECT_EQ(model().iSAddCollectItemEffect(), row.drops);
    }
}

// A stored standing below none was damaged: it is read as none, and stored so at once.
TEST_F(CollectModel, AStandingBelowNoneIsRepairedToNone) {
    store(document());
    // Written to the table behind the model's back, as damaged data would be; the model notices
    // when it loads again.
    ActivityManager::getInstance()->updateDatabase(
        ActivityManager::kProgressTable, CollectActivityDataManager::kEventName,
        R"({"collect_item_num":-4,"collect_total_progress":-50,"collect_avg_bet":1000,)"
        R"("collect_difficulty_index":0})");
    model().updateCollectActivityData();
    EXPECT_EQ(user().itemCount, 0);
    EXPECT_EQ(user().totalProgress, 0);
    EXPECT_TRUE(logged("are repaired to 0 and 0"));
    // The two negative counts alone are changed; the average bet and the bracket are kept.
    EXPECT_EQ(storedProgress(), R"({"collect_item_num":0,"collect_total_progress":0,"collect_avg_bet":1000,)"
                                R"("collect_difficulty_index":0})");
}

// Passing false adds to the progress, so 30 and 40 make 70 and the last addition is 40. Passing
// true starts over: the 20 replaces the total and nothing counts as added.
TEST_F(CollectModel, ProgressAndTheStepsArePaidAtTheBracketsRate) {
    store(document());
    model().updateCollectUserInfoProgress(30, false);
    model().updateCollectUserInfoProgress(40, false);
    EXPECT_EQ(user().totalProgress, 70);
    EXPECT_EQ(user().lastAddedProgress, 40);
    model().updateCollectUserInfoProgress(20, true);
    EXPECT_EQ(user().totalProgress, 20);
    EXPECT_EQ(user().lastAddedProgress, 0);

    // The arguments are the bracket and the step, both counted from 0. Step 1 is worth 3000 in the
    // first bracket and 3000 * 1.5 = 4500 in the second; an index past either list pays 0 instead
    // of failing.
    EXPECT_EQ(model().getCurrDifficultyProgressReward(0, 1), 3000);
    EXPECT_EQ(model().getCurrDifficultyProgressReward(1, 1), 4500);
    EXPECT_EQ(model().getCurrDifficultyProgressReward(1, 3), 0) << "no fourth step";
    EXPECT_EQ(model().getCurrDifficultyProgressReward(2, 0), 0) << "no third bracket";
    EXPECT_EQ(model().getCollectActivityInfo().trackLength, 600);
}

// A step's coins or a bracket's rate that cannot be paid pays nothing, with a line in the log, where the
// product ran past what a count holds.
TEST_F(CollectModel, AStepThatCannotBePaidAtItsBracketsRatePaysNothing) {
    struct Case {
        std::int64_t coins;
        double rate;
        const char* logged;
    };
    // The first two rows spoil the coins and the last two the rate, and each kind has its own line
    // in the log. 2^60 at 1.5 would still fit a signed 64-bit number, so the limit on what is paid
    // lies below that.
    for (const Case& row : {Case{std::int64_t{1} << 60, 1.5, "cannot be paid at its bracket's rate"},
                            Case{-3'000, 1.0, "cannot be paid at its bracket's rate"},
                            Case{3'000, 1e30, "pays none"}, Case{3'000, -1.5, "pays none"}}) {
        SCOPED_TRACE(fmt::format("{} at {}", row.coins, row.rate));
        Json event = document();
        // One step and one bracket replace the document's own, so the reward at 0, 0 is the one
        // being tested.
        event.set("collect_progress",
                  Json::array({Json::object({{"progress_point", 100}, {"reward_coin", row.coins}})}));
        event.set("collect_difficulty", Json::array({Json::object({{"bet", Json::array({1000})},
                                                                   {"prob", Json::array({0.01})},
                                                                   {"reward_rase", row.rate},
                                                                   {"limitMinBet", 0}})}));
        store(event);
        EXPECT_EQ(model().getCurrDifficultyProgressReward(0, 0), 0);
        EXPECT_TRUE(logged(row.logged));
    }
}

// A new standing takes its bet from the average once that covers 30 spins; with 29 it falls back
// to 1000, however high the average is.
TEST_F(CollectModel, AFreshStandingTakesTheAverageBetOnceItCoversThirtySpins) {
    engine::Settings::shared().setInt64("last_xx_spin_average_bets", 30000);
    engine::Settings::shared().setInt("spin_times_4_average_bets", 29);
    store(document());
    EXPECT_EQ(user().itemCount, 1) << "a new player starts with one item";
    EXPECT_EQ(user().averageBet, 1000) << "too few spins: the lowest bet of the first bracket";
    EXPECT_EQ(user().difficultyIndex, 0);

    engine::Settings::shared().setInt("spin_times_4_average_bets", 30);
    // Storing the event again starts a new standing, which is why the average is looked at anew:
    // 30000 lies above 5000 and so gives the second bracket.
    store(document());
    EXPECT_EQ(user().averageBet, 30000);
    EXPECT_EQ(user().difficultyIndex, 1);

    // The standing survives a restart of the game.
    model().updateCollectUserInfoItemNum(12);
    // After the restart the event is announced again before the model loads. A count of 12 then
    // shows the saved standing, as a fresh one would begin with 1.
    kill();
    prepare();
    announce(1);
    model().initCollectActivityData();
    EXPECT_EQ(user().itemCount, 12);
    EXPECT_EQ(user().difficultyIndex, 1);
}

// The standing is only ever updated in place: with its row lost from the table, it must still be kept.
TEST_F(CollectModel, AStandingWhoseRowWasLostIsKeptAgain) {
    store(document());
    model().updateCollectUserInfoItemNum(12);
    // Drops what the model holds in memory, so whatever it knows afterwards was read from the
    // tables.
    const auto restart = [this] {
        kill();
        prepare();
        announce(1);
        model().initCollectActivityData();
    };
    // Empties the progress table while the event's document stays, so the first restart finds an
    // event without a standing.
    SqliteDataCenter::getInstance()->deleteData({"delete from activity_progress"});
    restart();
    // An update in place changes no row where none exists, so the 9 lasts only if loading has put
    // the row back.
    model().updateCollectUserInfoItemNum(9);
    // The second restart is the real check: without it the 9 could come from memory although
    // nothing was saved.
    restart();
    EXPECT_EQ(user().itemCount, 9);
    EXPECT_EQ(Json::parse(storedProgress()).value_or(Json())["collect_item_num"].asInt64(), 9);
}

} // namespace
