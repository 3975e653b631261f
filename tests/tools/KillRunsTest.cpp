// The kill runs themselves: what a killed child leaves in TMPDIR, the moments that the kills can be aimed at,
// and the checks that a profile left by a kill must pass.

#include "tools/driver/KillRuns.h"
#include "engine/io/Json.h"
#include "tests/support/TapSeed.h"
#include "tests/tools/TmpdirAt.h"
#include "tools/driver/SavedDatabase.h"
#include "tools/driver/TempFolder.h"

#include <filesystem>
#include <fmt/ranges.h>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <sqlite3.h>

namespace {

/// Runs the statement on the profile's database after the kill numbered `at`.
std::function<void(int, const std::string&)> afterKill(int at, std::string statement) {
    return [at, statement = std::move(statement)](int kill, const std::string& profile) {
        sqlite3* database = nullptr;
        if (kill == at && sqlite3_open((profile + "quillmoss_db").c_str(), &database) == SQLITE_OK) {
            sqlite3_exec(database, statement.c_str(), nullptr, nullptr, nullptr);
        }
        sqlite3_close(database);
    };
}

// A killed child cannot clean up after itself: what its game and its stand-in made in TMPDIR, the throwaway
// profile and the dated copies of an event's archive, must go with it. Four kills: a machine's spins, and
// then the random tapper from the lobby, whose event downloads have the stand-in make dated copies.
TEST(KillRunsTest, LeavesNothingInTmpdir) {
    const TempFolder scratch;
    KillReport report;
    {
        const TmpdirAt tmpdir(scratch.path());
        report = killAtRandom({.kills = 4, .seed = killSeed()});
    }
    EXPECT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    EXPECT_THAT(namesIn(scratch.path()), testing::IsEmpty());
}

// Each kill lands within as long as its moment last took: a new player's first start, which an unfinished
// one may leave without a balance, the grant of coins after a tap on a price, and the save on going to the
// background, where the game stays until its kill comes, however late a loaded machine wakes the timer. Or at
// a step that the game logs. A kill that waits for a line may meet it after the act: some of each kind must
// land, not every one.
TEST(KillRunsTest, AimsAtItsMoments) {
    const std::uint64_t seed = killSeed();
    KillReport report = killAtRandom({.kills = 5, .seed = seed, .moment = KillMoment::FirstStart});
    EXPECT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    EXPECT_GE(report.duringFirstStart, 1) << report.toJson();

    // These two the child times by the game's own clock, and kills itself: the parent's kill is a backstop.
    report = killAtRandom({.kills = 5, .seed = seed, .moment = KillMoment::Purchase});
    EXPECT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    EXPECT_GE(report.duringPurchase, 1) << report.toJson();
    EXPECT_EQ(report.backstopped, 0) << report.toJson();

    report = killAtRandom({.kills = 6, .seed = seed, .moment = KillMoment::Background});
    EXPECT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    EXPECT_GE(report.inBackground, 1) << report.toJson();
    EXPECT_EQ(report.backstopped, 0) << report.toJson();

    report = killAtRandom({.kills = 3, .seed = seed, .moment = KillMoment::Play, .atLogLine = 100});
    EXPECT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    EXPECT_EQ(report.atLogLine, 3) << report.toJson();
}

// A start is killed at a moment of its own running, the processor time that it has had since its launch, and
// its length is taken in that time: a first start that the machine keeps from the processor for seconds as it
// launches, as a loaded one may, is still killed as far into its work. By the parent's clock every kill fell
// within the three seconds guessed for a first start, while the child stood still, before it had stored a
// thing; so the next start never ran to its end and the guess was never put right.
TEST(KillRunsTest, KillsAStartAtAMomentOfItsOwnRunningHoweverLongItWaitsForTheProcessor) {
    int leftARecord = 0;
    const KillReport report =
        killAtRandom({.kills = 5,
                      .seed = killSeed(),
                      .moment = KillMoment::FirstStart,
                      .atLogLine = 0,
                      .afterKill =
                          [&leftARecord](int, const std::string& profile) {
                              leftARecord += SavedDatabase(profile).userValue("coinNum").has_value();
                          },
                      .heldAtLaunch = 4000});
    EXPECT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    EXPECT_GE(leftARecord, 1) << report.toJson();
    EXPECT_EQ(report.backstopped, 0) << report.toJson();
}

// Runs given a machine all play it, the fourth too, which would otherwise be the random tapper's from the
// lobby: the profile has entered that machine and no other.
TEST(KillRunsTest, PlaysTheMachineItIsGiven) {
    const TempFolder profile;
    const KillReport report = killAtRandom({.kills = 4,
                                            .seed = killSeed(),
                                            .profile = profile.path(),
                                            .moment = KillMoment::Play,
                                            .machine = "China"});
    EXPECT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    std::vector<std::string> entered;
    std::ifstream settings(profile.path() + "/settings.json");
    for (std::string line; std::getline(settings, line);) {
        if (const std::size_t at = line.find("\"enter_level_"); at != std::string::npos) {
            entered.push_back(line.substr(at + 1, line.find('"', at + 1) - at - 1));
        }
    }
    EXPECT_THAT(entered, testing::ElementsAre("enter_level_China_status"));
}

// Once a balance was stored, losing it is a fault. A start on a profile that lost its whole record begins as
// a new player's, and one that lost the balance's row with a repaired one, which is stored from then on.
TEST(KillRunsTest, FindsALostBalance) {
    const std::uint64_t seed = killSeed();
    KillReport report =
        killAtRandom({.kills = 3,
                      .seed = seed,
                      .moment = KillMoment::Play,
                      .afterKill = afterKill(1, "delete from userInfo where Key = 'coinNum'")});
    ASSERT_THAT(report.failures, testing::SizeIs(1)) << report.toJson();
    EXPECT_THAT(report.failures[0], testing::HasSubstr("kill 1: the database lost the balance"));

    report = killAtRandom({.kills = 3,
                           .seed = seed,
                           .moment = KillMoment::Play,
                           .afterKill = afterKill(1, "drop table userInfo")});
    ASSERT_THAT(report.failures, testing::SizeIs(1)) << report.toJson();
    EXPECT_THAT(report.failures[0], testing::HasSubstr("kill 1: the database lost the balance"));
}

/// Empties the profile's database file after the kill numbered `at`, as a disk that lost what was written.
std::function<void(int, const std::string&)> truncateAfterKill(int at) {
    return [at](int kill, const std::string& profile) {
        const std::string path = profile + "quillmoss_db";
        if (kill == at && std::filesystem::exists(path)) {
            std::filesystem::resize_file(path, 0);
            std::filesystem::remove(path + "-journal");
        }
    };
}

// A balance that the game never handed to the store, and a database emptied after a kill, are faults.
TEST(KillRunsTest, FindsABalanceThatWasNotStored) {
    const std::uint64_t seed = killSeed();
    const struct {
        std::function<void(int, const std::string&)> damage;
        const char* failure;
    } cases[] = {
        {afterKill(1, "update userInfo set Value = Value || '1' where Key = 'coinNum'"),
         "kill 1: the database holds"},
        {truncateAfterKill(1), "kill 1: the database lost the balance"},
    };
    for (const auto& damaged : cases) {
        const KillReport report =
            killAtRandom({.kills = 3, .seed = seed, .moment = KillMoment::Play, .afterKill = damaged.damage});
        // A balance that was never stored may also break what goes with it, such as a reward's mark.
        EXPECT_THAT(report.failures, testing::Contains(testing::HasSubstr(damaged.failure)))
            << report.toJson();
        EXPECT_THAT(report.failures, testing::Each(testing::HasSubstr("kill 1:"))) << report.toJson();
    }
}

// A first start stores its record with its balance in one step, so a record without one is a fault even
// before play has stored anything.
TEST(KillRunsTest, FindsARecordWithoutItsBalance) {
    int damaged = 0;
    const KillReport report =
        killAtRandom({.kills = 5,
                      .seed = killSeed(),
                      .moment = KillMoment::FirstStart,
                      .afterKill = [&](int, const std::string& profile) {
                          sqlite3* database = nullptr;
                          if (sqlite3_open_v2((profile + "quillmoss_db").c_str(), &database,
                                              SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                              sqlite3_exec(database, "delete from userInfo where Key = 'coinNum'", nullptr,
                                           nullptr, nullptr) == SQLITE_OK) {
                              damaged += sqlite3_changes(database);
                          }
                          sqlite3_close(database);
                      }});
    ASSERT_GE(damaged, 1) << report.toJson();
    EXPECT_THAT(report.failures, testing::SizeIs(damaged)) << report.toJson();
    EXPECT_THAT(report.failures, testing::Each(testing::HasSubstr("the database lost the balance")));
}

// A collect step that a saved spin reached is owed until its fill pays it; a kill in between leaves it on the
// event's progress row, and the lobby pays it as the game starts. Here the event is made to owe 5,000 coins
// after the kill before the random tapper's run, which starts in the lobby: that start must pay them once,
// and the run count them in, not take them for coins that came from nowhere. Made the last step, with the
// progress just as far past the track's end as its first step, it starts the track again and the start pays
// that first step too, at the coins that the run worked out from what the kill left.
TEST(KillRunsTest, TakesACollectStepThatTheStartPaysAsOwed) {
    constexpr const char* kOwed = "update activity_progress set Value = json_set(Value, "
                                  "'$.collect_unpaid_reward', 5000) where Key = 'CollectActivity'";
    constexpr const char* kOwedLast =
        "update activity_progress set Value = json_set(Value, '$.collect_unpaid_reward', 5000, "
        "'$.collect_total_progress', (select json_extract(Value, '$.collect_progress[#-1].progress_point') + "
        "json_extract(Value, '$.collect_progress[0].progress_point') from activity_info "
        "where Key = 'CollectActivity')) where Key = 'CollectActivity'";
    const std::uint64_t seed = killSeed();
    for (const auto& [statement, restarts] : {std::pair{kOwed, 0}, std::pair{kOwedLast, 1}}) {
        SCOPED_TRACE(statement);
        const KillReport report = killAtRandom(
            {.kills = 4, .seed = seed, .moment = KillMoment::Play, .afterKill = afterKill(2, statement)});
        EXPECT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
        EXPECT_EQ(report.owedStepsPaid, 1) << report.toJson();
        EXPECT_EQ(report.restartStepsPaid, restarts) << report.toJson();
    }
}

// What a start owes the collect track is worked out from what the kill left: the step owed, and the first
// step of the track started again only where the owed one filled it and the overflow reaches the first, at
// the bracket of the usual bet that the start reads. A start pays that, or nothing; a second step of any
// other amount is a fault.
TEST(KillRunsTest, KnowsWhatEachOwedCollectStepPays) {
    const auto json = [](const char* text) { return engine::Json::parse(text).value(); };
    const engine::Json document = json(R"({
        "collect_progress": [{"progress_point": 100, "reward_coin": 1000},
                             {"progress_point": 300, "reward_coin": 3000},
                             {"progress_point": 600, "reward_coin": 6000}],
        "collect_difficulty": [{"bet": [0, 1000], "reward_rase": 1.0},
                               {"bet": [2000, 100000], "reward_rase": 1.5}]})");
    const engine::Json noAverage = json("{}");
    const engine::Json usualBet =
        json(R"({"last_xx_spin_average_bets": 50000, "spin_times_4_average_bets": 40})");
    const engine::Json tooFewSpins =
        json(R"({"last_xx_spin_average_bets": 50000, "spin_times_4_average_bets": 12})");
    const struct {
        const char* standing;
        const engine::Json& settings;
        std::int64_t step, afterRestart;
    } cases[] = {
        {"{}", noAverage, 0, 0},
        {R"({"collect_total_progress": 320, "collect_unpaid_reward": 3000})", usualBet, 3000, 0},
        {R"({"collect_total_progress": 650, "collect_unpaid_reward": 6000})", usualBet, 6000, 0},
        {R"({"collect_total_progress": 700, "collect_unpaid_reward": 6000})", noAverage, 6000, 1000},
        {R"({"collect_total_progress": 700, "collect_unpaid_reward": 6000})", tooFewSpins, 6000, 1000},
        {R"({"collect_total_progress": 700, "collect_unpaid_reward": 6000})", usualBet, 6000, 1500},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.standing);
        const OwedCollectSteps owed = OwedCollectSteps::read(document, json(row.standing), row.settings);
        EXPECT_EQ(owed.step, row.step);
        EXPECT_EQ(owed.afterRestart, row.afterRestart);
    }

    using Paid = std::vector<std::int64_t>;
    const OwedCollectSteps last{.step = 6000, .afterRestart = 1500};
    EXPECT_TRUE(last.paidBy({})) << "a start that leaves the event unread";
    EXPECT_TRUE(last.paidBy(Paid{6000, 1500}));
    for (const Paid& paid : {Paid{6000}, Paid{6000, 1000}, Paid{6000, 1500, 1500}, Paid{1500}}) {
        EXPECT_FALSE(last.paidBy(paid)) << fmt::format("{}", fmt::join(paid, ", "));
    }
    const OwedCollectSteps middle{.step = 3000};
    EXPECT_TRUE(middle.paidBy(Paid{3000}));
    EXPECT_FALSE(middle.paidBy(Paid{3000, 1000})) << "no restart is owed";
}

} // namespace

// A kill aimed at a feature waits until the game says one is under way, here the round of free spins that
// Stone Age's first spin, rigged to five scatters, opens, and lands inside it. Each of the round's spins is
// rigged to a win, so that from the first of them on the round's win waits on the profile, and the run checks
// that the relaunch starts with the balance left and that win added once. The kill's delay from the round's
// start is of game time, so that a loaded machine, which plays the round more slowly by the clock, is killed
// at the same moments of it as an idle one.
TEST(KillRunsTest, KillsInsideAFeature) {
    std::vector<RiggedGrid> roundOfWins(20, {"01234", "88834", "01234"});
    roundOfWins.front() = {"01234", "SSSSS", "01234"};
    int leftAWin = 0;
    const KillReport report = killAtRandom({.kills = 8,
                                            .seed = killSeed(),
                                            .pace = 1,
                                            .moment = KillMoment::Feature,
                                            .atLogLine = 0,
                                            .machine = "Stoneage",
                                            .afterKill =
                                                [&leftAWin](int, const std::string& profile) {
                                                    const SavedDatabase database(profile);
                                                    const auto waiting =
                                                        database.userValue("freespin_first_win");
                                                    leftAWin += waiting && std::atoll(waiting->c_str()) > 0;
                                                },
                                            .firstSpins = roundOfWins});
    EXPECT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    EXPECT_EQ(report.foundNoFeature, 0) << report.toJson();
    // Each comes within as long as the last round took, so a shorter round than the last may let one fall
    // after it.
    EXPECT_GE(report.duringFeature, 5) << report.toJson();
    EXPECT_GE(leftAWin, 1) << report.toJson();
}

// A run that meets no feature within its acts, here the few spins rigged to lose, gives up and is killed in
// play at once, in the act in which it gives up: a feature's delay, ten times the thirty seconds guessed
// here, counts from a feature's start, and none started.
TEST(KillRunsTest, ARunThatMeetsNoFeatureIsKilledAsItGivesUp) {
    const KillReport report =
        killAtRandom({.kills = 3,
                      .seed = killSeed(),
                      .pace = 10,
                      .moment = KillMoment::Feature,
                      .atLogLine = 0,
                      .machine = "Stoneage",
                      .firstSpins = std::vector<RiggedGrid>(20, {"01234", "01234", "01234"}),
                      .actsToAFeature = 3});
    EXPECT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    EXPECT_EQ(report.foundNoFeature, 3) << report.toJson();
    EXPECT_EQ(report.killedAsItGaveUp, 3) << report.toJson();
    EXPECT_EQ(report.backstopped, 0) << report.toJson();
}

// Golden Orchard's first paid spin raises the level, and each kill comes at the first line that the game logs
// after the frame in which it rose, while the level's reward is owed: as the spin goes on to store its
// balance. The next start must pay what the kill left owed, once, and nothing that it did not. At a fresh
// seed each run, which the test prints.
TEST(KillRunsTest, KillsAfterALevelUp) {
    const KillReport report = killAtRandom({.kills = 6,
                                            .seed = killSeed(),
                                            .pace = 0,
                                            .moment = KillMoment::LevelUp,
                                            .atLogLine = 100,
                                            .machine = "OrchardNew"});
    EXPECT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    EXPECT_EQ(report.afterLevelUp, 6) << report.toJson();
    EXPECT_EQ(report.backstopped, 0) << report.toJson();
}

// The kill's delay after a level-up is of game time, counted by the child from the frame in which the level
// rose: within 0.3 s of it the banner cannot yet have been taken, so every kill leaves the reward owed,
// however fast or slowly the machine plays the frames. Timed by the parent's clock, the same 0.3 s of an idle
// machine's headless play reached past the banner.
TEST(KillRunsTest, KillsAfterALevelUpAtAMomentOfItsGameTime) {
    const KillReport report = killAtRandom({.kills = 6,
                                            .seed = killSeed(),
                                            .pace = 0.05,
                                            .moment = KillMoment::LevelUp,
                                            .atLogLine = 0,
                                            .machine = "OrchardNew"});
    EXPECT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    EXPECT_EQ(report.afterLevelUp, 6) << report.toJson();
    EXPECT_EQ(report.leftLevelUpOwed, 6) << report.toJson();
    EXPECT_EQ(report.backstopped, 0) << report.toJson();
}

// Nothing rigged: the restless player meets Thunder Coins' free spins or link round by its own spins, at a
// fresh seed each run, which the test prints. A run buys coins every so often, and a store left open over
// the reels would bury them, so that a run met no feature in all its moves. Its triggers come every few
// dozen spins, and a run gives up only after a thousand or so.
TEST(KillRunsTest, MeetsAFeatureByPlayingForIt) {
    const std::uint64_t seed = killSeed();
    const KillReport report = killAtRandom(
        {.kills = 4, .seed = seed, .moment = KillMoment::Feature, .atLogLine = 0, .machine = "ViziRirid"});
    EXPECT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    EXPECT_EQ(report.foundNoFeature, 0) << report.toJson();
    EXPECT_GE(report.duringFeature, 2) << report.toJson();
}
