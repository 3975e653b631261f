#include "engine/io/Files.h"
#include "state/RewardMarks.h"
#include "state/SaveDataThread.h"
#include "tests/state/StateTest.h"

#include <filesystem>
#include <functional>
#include <sqlite3.h>
#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Database : public StateTest {
public:
    Database() { database().createTable("create table notes(id integer primary key, text)", "notes"); }

    static SaveDataThread& saver() { return *SaveDataThread::getInstance(); }
    static SqlStatement note(int id) { return {"insert into notes(id) values (?)", id}; }
    static SqliteDataCenter::Cells ids() { return database().searchWhereData("select id from notes"); }
};

TEST_F(Database, BoundTextIsOnlyDataAndComesBackInEveryShape) {
    const std::string hostile = "'); drop table notes; --";
    ASSERT_TRUE(database().insertData({"insert into notes values (?, ?)", 5'000'000'000, hostile}));
    ASSERT_TRUE(database().insertData(note(1)));
    database().createTable("create table notes(other)", "notes");

    EXPECT_THAT(database().searchWhereData("select * from notes"),
                ElementsAre("1", "", "5000000000", hostile));
    EXPECT_THAT(database().searchData({"select id, text as id from notes where text = ?", hostile}),
                ElementsAre(SqliteDataCenter::Row{{"id", "5000000000"}}));
    EXPECT_EQ(database().searchDataCount("select count(*) from notes"), 2);
    EXPECT_FALSE(database().isExistTableByName("x' or '1' = '1"));
    EXPECT_EQ(SqliteDataCenter::getInt({"12abc"}, 7), 12);
    EXPECT_EQ(SqliteDataCenter::getInt({""}, 7), 0);
    EXPECT_EQ(SqliteDataCenter::getInt({}, 7), 7);
}

TEST_F(Database, FailuresAreFaultsAndRollTheirBatchBack) {
    expectFault("no such table: nowhere");
    expectFault("values (?, ?)");
    EXPECT_FALSE(database().updateDatas({note(1), "delete from nowhere", note(2)}));
    EXPECT_FALSE(database().insertData({"insert into notes values (?, ?)", 1}));
    EXPECT_THAT(ids(), IsEmpty());

    EXPECT_TRUE(database().updateDatas({note(3)}));
    EXPECT_THAT(ids(), ElementsAre("3"));
}

TEST_F(Database, ClosingStoresWhatIsQueuedAndAFullQueueDropsItsOldest) {
    {
        const auto blocked = database().lock();
        // One more than the queue holds may fit, as the worker may take one out before it blocks: the first,
        // or the second if it only wakes once the first has been dropped.
        for (int id = 1; id <= 102; ++id) {
            saver().push({{"insert into notes(text) values (?)", id}});
        }
        EXPECT_FALSE(saver().isIdle());
        EXPECT_TRUE(logged("dropped"));
    }
    SqliteDataCenter::destoryInstance();

    EXPECT_THAT(ids().size(), testing::AnyOf(100u, 101u));
    EXPECT_EQ(database().searchDataCount("select count(*) from notes where text >= 3"), 100)
        << "the newest hundred, in the order they came";
    EXPECT_LE(database().searchDataCount("select count(*) from notes where text <= 2"), 1)
        << "of the two oldest, only the one that the worker held";
}

TEST_F(Database, SavesThatFindNoRoomWaitLongerEachTimeAndTheNewestIsStoredWhenThereIsRoom) {
    // A database that may not grow is as full as a full disk.
    const auto limitPages = [](const std::string& pages) {
        database().searchWhereData(SqlStatement("pragma max_page_count = " + pages));
    };
    const auto spinSaving = [](int coins) {
        SqlBatch batch{{"insert into notes(text) values (?)", std::string(8'000, 'x')}};
        user().setCoinNum(std::to_string(coins), batch);
        return batch;
    };
    int attempts = 0;
    watch([&](const std::string& line) {
        attempts += line.find("database or disk is full") != std::string::npos ? 1 : 0;
    });
    expectFault("database or disk is full");
    user();
    limitPages(database().searchWhereData("pragma page_count").front());

    saver().push(spinSaving(1));
    saver().waitUntilIdle();
    EXPECT_TRUE(saver().isBackingOff());
    EXPECT_TRUE(logged("Saving fails for want of storage"));
    const int firstAttempts = attempts;
    for (int coins = 2; coins <= 6; ++coins) {
        saver().push(spinSaving(coins));
        saver().waitUntilIdle();
    }
    EXPECT_EQ(attempts, firstAttempts) << "nothing is tried again within the first second";
    EXPECT_FALSE(database().updateDatas({note(99)})) << "a write may not overtake what waits";

    limitPages("1000000");
    skipTime(2);
    saver().push(spinSaving(7));
    saver().waitUntilIdle();
    EXPECT_FALSE(saver().isBackingOff());
    EXPECT_TRUE(logged("Saving works again"));
    EXPECT_EQ(UserDataCenter::getData("coinNum"), "7");
    EXPECT_EQ(database().searchDataCount("select count(*) from notes"), 7) << "every spin, in order";
}

TEST_F(Database, ADirectWriteIsNotOvertakenByOlderBatches) {
    user();
    {
        const auto blocked = database().lock();
        for (int coins = 1; coins <= 20; ++coins) {
            SqlBatch batch;
            user().setCoinNum(std::to_string(coins), batch);
            saver().push(batch);
        }
    }
    user().setCoinNum("777");
    saver().waitUntilIdle();
    EXPECT_EQ(UserDataCenter::getData("coinNum"), "777");
}

TEST_F(Database, ASimulationStartsFromTheFileAndLeavesItAlone) {
    saver().push({note(1)});
    database().keepInMemory();
    saver().push({note(2)});
    EXPECT_TRUE(saver().isIdle());
    EXPECT_THAT(ids(), ElementsAre("1", "2"));

    SqliteDataCenter::destoryInstance();
    EXPECT_THAT(ids(), ElementsAre("1"));
}

// Either would start a new player without a word, or end every start; kept aside, it may still be looked at.
TEST_F(Database, AnEmptyFileOrAFolderInItsPlaceIsKeptAsideAndANewOneBegun) {
    const std::string path = profile() + std::string(SqliteDataCenter::kFileName);
    for (const bool folder : {false, true}) {
        SqliteDataCenter::destoryInstance();
        std::filesystem::remove_all(path + ".bad");
        std::filesystem::remove(path);
        if (folder) {
            ASSERT_TRUE(engine::Files::makeFolders(path + "/inside"));
        } else {
            ASSERT_TRUE(engine::Files::writeFile(path, ""));
        }
        database();
        EXPECT_TRUE(logged(folder ? "is a folder" : "is an empty file")) << folder;
        EXPECT_TRUE(logged("Nothing can be read from " + path + ".bad")) << folder;
        EXPECT_EQ(engine::Files::isFolder(path + ".bad/inside"), folder);
        EXPECT_EQ(engine::Files::fileSize(path + ".bad") == 0u, !folder);
        ASSERT_TRUE(database().insertData({"create table notes(id integer primary key)"})) << folder;
        ASSERT_TRUE(database().insertData(note(3)));
        EXPECT_THAT(ids(), ElementsAre("3"));
    }
}

// A plain copy of a table takes its indexes as they are; a damaged index would come along into the new file.
TEST_F(Database, ATableWhoseIndexDisagreesWithItsRowsIsCarriedIntoASoundFile) {
    ASSERT_TRUE(database().insertData({"create table keyed(id integer primary key, key text unique)"}));
    for (const char* key : {"coinNum", "rewardGold", "viplevel"}) {
        ASSERT_TRUE(database().insertData({"insert into keyed(key) values (?)", key}));
    }
    SqliteDataCenter::destoryInstance();
    const std::string path = profile() + std::string(SqliteDataCenter::kFileName);
    std::string bytes = *engine::Files::readFile(path);
    const std::size_t at = bytes.find("rewardGold");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 10, "rewardGoSd"); // the row or its index entry, not both
    ASSERT_TRUE(engine::Files::writeFile(path, bytes));

    database();
    ASSERT_TRUE(logged("is damaged: it is kept aside"));
    std::string verdict;
    sqlite3_exec(
        database().getDataBase(), "pragma integrity_check",
        [](void* out, int, char** cells, char**) {
            *static_cast<std::string*>(out) += cells[0] ? cells[0] : "null";
            return 0;
        },
        &verdict, nullptr);
    EXPECT_EQ(verdict, "ok");
    EXPECT_EQ(database().searchWhereData("select key from keyed").size(), 3U);
}

// A file cut short, as by a full card or a copy that stopped, still names its old length in its header, and
// SQLite refused every page of it: the player's record on the pages that survived was lost with the rest.
TEST_F(Database, AFileCutShortCarriesTheTablesOnItsPagesThatSurvived) {
    constexpr int kPageSize = 4096;
    ASSERT_TRUE(database().insertData({"create table keyed(id integer primary key, key text unique)"}));
    for (const char* key : {"coinNum", "rewardGold", "viplevel"}) {
        ASSERT_TRUE(database().insertData({"insert into keyed(key) values (?)", key}));
    }
    ASSERT_TRUE(database().insertData({"create table bulk(id integer primary key, text)"}));
    for (int row = 0; row < 40; ++row) {
        ASSERT_TRUE(database().insertData({"insert into bulk(text) values (?)", std::string(1500, 'x')}));
    }
    SqliteDataCenter::destoryInstance();
    const std::string path = profile() + std::string(SqliteDataCenter::kFileName);
    std::string bytes = *engine::Files::readFile(path);
    ASSERT_GT(bytes.size(), 8U * kPageSize);
    // The schema, the notes, the keyed rows and its index come first; the bulk rows run on far past the cut.
    bytes.resize(6 * kPageSize);
    ASSERT_TRUE(engine::Files::writeFile(path, bytes));

    database();
    ASSERT_TRUE(logged("is damaged: it is kept aside"));
    EXPECT_FALSE(logged("Nothing can be read from"));
    EXPECT_THAT(database().searchWhereData("select key from keyed order by id"),
                ElementsAre("coinNum", "rewardGold", "viplevel"));
    EXPECT_TRUE(logged("The table bulk could not be carried over"));
    EXPECT_TRUE(database().insertData({"insert into keyed(key) values ('gems')"}))
        << "the new file takes writes";
}

// SQLite counts the rows of a table that numbers them itself in a table of its own. A file damaged there,
// with a count at the most a row number holds, failed every insert into that table as a full disk, and so
// every batch with one: each is set back to the table's rows, with a line in the log. A sound count stays.
TEST_F(Database, ARowCountAtItsMostIsSetBackToTheTablesRows) {
    ASSERT_TRUE(
        database().insertData({"create table counted(id integer primary key autoincrement, key text)"}));
    ASSERT_TRUE(database().insertData({"create table kept(id integer primary key autoincrement, key text)"}));
    for (const char* table : {"counted", "kept"}) {
        for (const char* key : {"coinNum", "viplevel"}) {
            ASSERT_TRUE(database().insertData({fmt::format("insert into {}(key) values (?)", table), key}));
        }
    }
    ASSERT_TRUE(database().insertData({"update sqlite_sequence set seq = 9223372036854775807 where name = "
                                       "'counted'"}));
    ASSERT_TRUE(database().insertData({"update sqlite_sequence set seq = 40 where name = 'kept'"}));
    for (const char* damaged : {"9223372036854775807", "-5", "'x9'", "1e300"}) {
        SCOPED_TRACE(damaged);
        ASSERT_TRUE(database().insertData(
            {fmt::format("update sqlite_sequence set seq = {} where name = 'counted'", damaged)}));
        SqliteDataCenter::destoryInstance();
        database();
        EXPECT_TRUE(logged("The row count of the table counted was"));
        EXPECT_TRUE(database().insertData({"insert into counted(key) values ('gems')"}));
        EXPECT_TRUE(database().insertData({"delete from counted where key = 'gems'"}));
        EXPECT_THAT(database().searchWhereData("select seq from sqlite_sequence where name = 'kept'"),
                    ElementsAre("40"));
    }
}

// The tables of a paid reward's marks are made once on each connection: a database begun anew under the
// running game still takes the marks with their payment, where a batch without the tables would fail whole.
TEST_F(Database, APaidRewardsMarksAreStoredOnADatabaseBegunAnew) {
    const std::string path = profile() + std::string(SqliteDataCenter::kFileName);
    const auto pay = [](int id) {
        database().createTable("create table notes(id integer primary key, text)", "notes");
        const RewardMarks::Paying paying({{"taken_reward", std::int64_t{id}}});
        SqlBatch payment{note(id)};
        ASSERT_TRUE(RewardMarks::shared().hold(payment));
    };
    const std::pair<const char*, std::function<void()>> kAnew[] = {
        {"a new instance on a new file",
         [&] {
             SqliteDataCenter::destoryInstance();
             std::filesystem::remove(path);
         }},
        {"the same instance opening a new file",
         [&] {
             std::filesystem::remove(path);
             database().openDBWithName(SqliteDataCenter::kFileName);
         }},
        {"a damaged file kept aside", [&] {
             SqliteDataCenter::destoryInstance();
             ASSERT_TRUE(engine::Files::writeFile(path, std::string(4096, 'x')));
             database();
             ASSERT_TRUE(logged("is damaged: it is kept aside"));
         }}};
    pay(1);
    int id = 1;
    for (const auto& [name, begin] : kAnew) {
        SCOPED_TRACE(name);
        begin();
        ASSERT_FALSE(database().isExistTableByName("takenMarks"));
        pay(++id);
        EXPECT_THAT(ids(), ElementsAre(std::to_string(id)));
        EXPECT_THAT(
            database().searchWhereData("select Kind, Value from takenMarks where Key = 'taken_reward'"),
            ElementsAre("0", std::to_string(id)));
        EXPECT_EQ(database().searchDataCount("select count(*) from pendingMarks"), 0);
        EXPECT_EQ(settings().getInt64("taken_reward"), id);
    }
}

// A mark that a payment kept and that is then written without one (an owed prize granted, a flag set by a
// reward that paid nothing) moves its kept value with it, on a connection that made the tables and on one
// that found them; a mark never kept is not kept by such a write.
TEST_F(Database, AKeptMarkWrittenWithoutAPaymentMovesItsKeptValue) {
    const auto kept = [](const char* key) {
        return database().searchWhereData(
            {"select Kind || ':' || Value from takenMarks where Key = ?", std::string(key)});
    };
    database().createTable("create table notes(id integer primary key, text)", "notes");
    {
        const RewardMarks::Paying paying({{"owed", std::string("4:1800")}});
        SqlBatch payment{note(1)};
        ASSERT_TRUE(RewardMarks::shared().hold(payment));
    }
    ASSERT_THAT(kept("owed"), ElementsAre("2:4:1800"));
    for (const char* connection : {"the same connection", "a connection opened again"}) {
        SCOPED_TRACE(connection);
        RewardMarks::shared().store({"owed", std::string()});
        EXPECT_THAT(kept("owed"), ElementsAre("2:"));
        { const RewardMarks::Paying paying({{"owed", std::string("1:50")}, {"never_kept", true}}); }
        EXPECT_THAT(kept("owed"), ElementsAre("2:1:50")) << "a reward that paid nothing";
        EXPECT_EQ(settings().getString("owed"), "1:50");
        EXPECT_THAT(kept("never_kept"), IsEmpty());
        SqliteDataCenter::destoryInstance();
    }
}

TEST_F(Database, WithoutAProfileFolderNothingIsOpened) {
    const std::filesystem::path stray = SqliteDataCenter::kFileName;
    const bool strayBefore = std::filesystem::exists(stray);
    engine::Files::shared().setWritablePath("");
    expectFault("no profile folder");
    database().openDBWithName(SqliteDataCenter::kFileName);

    EXPECT_EQ(database().getDataBase(), nullptr);
    EXPECT_FALSE(database().isExistTableByName("notes"));
    EXPECT_EQ(std::filesystem::exists(stray), strayBefore);
}

} // namespace
