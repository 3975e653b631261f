// The game killed at random moments of play and purchases: each time it starts again with a sound database
// and a balance that it had stored. scripts/whole-game makes 200 kills; `./dev kills` any number.

#include "tests/support/TapSeed.h"
#include "tools/driver/KillRuns.h"
#include "tools/driver/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

TEST(KillTest, StartsAgainWithASoundDatabaseAndAStoredBalance) {
    const KillReport report = killAtRandom({.kills = 12, .seed = killSeed()});
    EXPECT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    EXPECT_EQ(report.kills, 12);
}

TEST(KillTest, FindsABalanceThatTheRunNeverStoredAndADamagedDatabase) {
    const auto damage = [](const char* statement) {
        return [statement](int kill, const std::string& profile) {
            sqlite3* database = nullptr;
            if (kill == 1 && sqlite3_open((profile + "quillmoss_db").c_str(), &database) == SQLITE_OK) {
                sqlite3_exec(database, statement, nullptr, nullptr, nullptr);
            }
            sqlite3_close(database);
        };
    };
    KillReport report = killAtRandom(
        {.kills = 3, .afterKill = damage("update userInfo set Value = '7' where Key = 'coinNum'")});
    ASSERT_FALSE(report.failures.empty());
    EXPECT_THAT(report.failures[0],
                testing::HasSubstr("kill 1: the database holds 7 coins, which the run had not"));

    // Two rows of one key: the unique index no longer matches its table.
    report = killAtRandom({.kills = 2,
                           .afterKill = damage("pragma writable_schema = on; "
                                               "update sqlite_schema set sql = replace(sql, 'UNIQUE', '') "
                                               "where name = 'userInfo'; "
                                               "insert into userInfo(Key, Value) values ('coinNum', '1')")});
    ASSERT_FALSE(report.failures.empty());
    EXPECT_THAT(report.failures[0], testing::HasSubstr("kill 1: the database fails its integrity check"));
}

/// A run on a profile that it did not make starts from the balance it finds there, whoever stored it: an
/// earlier run, or the game played after it.
TEST(KillTest, StartsFromTheBalanceOfAProfileThatItFinds) {
    const TempFolder profile;
    const KillOptions options{
        .kills = 2, .seed = killSeed(), .profile = profile.path(), .moment = KillMoment::Play};
    KillReport report = killAtRandom(options);
    ASSERT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((profile.path() + "quillmoss_db").c_str(), &database), SQLITE_OK);
    sqlite3_exec(database, "update userInfo set Value = '123456789' where Key = 'coinNum'", nullptr, nullptr,
                 nullptr);
    sqlite3_close(database);
    report = killAtRandom(options);
    EXPECT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    EXPECT_EQ(report.kills, 2);
}

} // namespace
