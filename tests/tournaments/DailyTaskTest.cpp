/*
 * Plays the daily tasks and the reminder bubbles on a test game whose clock is moved by hand.
 * Progress goes in through `updateTaskData` under a task's name and comes back out as counts,
 * completion flags, tips and rows of TASK_DATA_TABLE. Rows are written by a save thread, so a test
 * that reads the statements lets a frame pass and waits for that thread first. Many tests restart
 * the game midway, so that what they check afterwards has come through the database. The last two
 * tests turn to the reminders, whose due kinds hang on stored settings and the clock.
 */
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "state/DataCenter.h"
#include "state/SaveDataThread.h"
#include "state/SqliteDataCenter.h"
#include "state/TimedOffers.h"
#include "tests/support/GameTest.h"
#include "tournaments/RemindBoxManager.h"
#include "tournaments/TaskCell.h"
#include "tournaments/TaskDateManager.h"
#include "tournaments/TaskLayer.h"
#include "tournaments/TaskTip.h"
#include "tournaments/TournamentChance.h"
#include "util/HourlyBonusTime.h"

#include <sqlite3.h>

#include <mutex>

namespace {

using testing::ElementsAre;

// The fixture's helpers take two kinds of key: `complete` and `getTaskInfo` go by a task's index
// in `kDailyTasks`, `updateTaskData` by its name. Index 1 is "task_spin_100_times", 2
// "task_big_win" and 4 "task_hourly_bonus", which needs three calls to complete.
class DailyTaskTest : public PreparedGameTest {
protected:
    DailyTaskTest() { tasks().initTaskData(); }

    static TaskDateManager& tasks() { return *TaskDateManager::getInstance(); }
    static std::int64_t coins() { return std::stoll(DataCenter::SharedDataCenter()->getTotalCoinNum()); }

    /// Frame by frame, as play would, so that the save thread keeps up.
    void complete(int index) {
        // Makes as many calls as the task needs from nothing, whatever its count already is, so on
        // a completed task they are all surplus.
        for (int i = 0; i < kDailyTasks[index].need; ++i) {
            tasks().updateTaskData(kDailyTasks[index].name);
            step();
        }
    }

    // Loads the tasks anew after the restart, as the constructor did for the first start. Without
    // that last call the checks that follow would not show what the stored rows hold.
    void startAgain() {
        restart();
        show();
        tasks().initTaskData();
    }
};

TEST_F(DailyTaskTest, TheFifthTaskCompletesTheSpecialOneAndAllArePaidOnceAfterARestart) {
    // Task 2 is completed twice on purpose: the repeat must count neither towards the special task
    // nor for a second reward. The fifth different task is therefore 6, and 3 comes after the
    // special one.
    for (const int index : {4, 2, 2, 1, 5, 6, 3}) {
        complete(index);
    }
    startAgain();
    EXPECT_TRUE(tasks().isCompletedAllTask());
    // Read after the tasks are completed but before a tip is shown, so the difference measured
    // below is what the tips pay.
    const std::int64_t before = coins();
    std::vector<std::string> rewards;
    while (TaskTip::showNext(scene(), {}, 0)) {
        rewards.push_back(textOf("coin_num"));
    }
    // Six tasks and the special one. The special reward stands at position 5, behind those of 4,
    // 2, 1, 5 and 6 and ahead of that of 3.
    ASSERT_EQ(rewards.size(), 7u);
    EXPECT_EQ(rewards[5], "+500,000");
    startAgain();
    // The special task's 500,000 plus 600,000 for the six others together. Reading it after a
    // second restart shows that the coins were saved, and the check below that no tip is left to
    // pay them again.
    EXPECT_EQ(coins(), before + 1'100'000);
    EXPECT_EQ(tasks().getCompletedTipID(), TaskDateManager::kNoTask);
}

// Tasks are written by name: a row lost from the table must neither move the others' counts onto the wrong
// task nor stop its own count being kept.
/// The statements that the database runs, as they run, with their values, on whichever thread.
class StatementLog {
public:
    // SQLite keeps the bare pointer `this` for its callback, so the log must stay at one address
    // while it is registered; hence no copies.
    explicit StatementLog(sqlite3* db) : m_db(db) {
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &StatementLog::note, this);
    }
    ~StatementLog() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    StatementLog(const StatementLog&) = delete;
    StatementLog& operator=(const StatementLog&) = delete;

    // Hands out a copy made under the lock, so iterators into it stay valid even if the save
    // thread logs more statements.
    std::vector<std::string> taken() {
        const std::scoped_lock lock(m_mutex);
        return m_statements;
    }

private:
    // Called by SQLite on the thread that runs the statement, which is why the list is locked. The
    // expanded text has the bound values filled in, so a row can be found by its task's name. It
    // is null when SQLite lacks the memory or the text is too long; an empty entry then stands for
    // the statement.
    static int note(unsigned /*type*/, void* self, void* statement, void* /*text*/) {
        auto& log = *static_cast<StatementLog*>(self);
        char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
        const std::scoped_lock lock(log.m_mutex);
        log.m_statements.emplace_back(expanded ? expanded : "");
        sqlite3_free(expanded);
        return 0;
    }

    sqlite3* m_db;
    std::mutex m_mutex;
    std::vector<std::string> m_statements;
};

TEST_F(DailyTaskTest, TheTaskThatCompletesTheSpecialOneWritesItsRowAfterTheSpecialOnesInOneTransaction) {
    for (const int index : {2, 3, 5, 6}) {
        complete(index);
    }
    // Two of the three that the hourly task needs. With four tasks completed already, the next
    // call completes both this task and the special one.
    tasks().updateTaskData("task_hourly_bonus");
    tasks().updateTaskData("task_hourly_bonus");
    step();
    // Earlier writes must be done before the log is attached, or their rows for the same tasks
    // would be found in place of those of the last call.
    SaveDataThread::getInstance()->waitUntilIdle();
    StatementLog log(SqliteDataCenter::getInstance()->getDataBase());
    tasks().updateTaskData("task_hourly_bonus");
    step();
    SaveDataThread::getInstance()->waitUntilIdle();

    const std::vector<std::string> ran = log.taken();
    const auto row = [&](std::string_view name) {
        return std::ranges::find_if(ran, [&](const std::string& sql) {
            return sql.find("TASK_DATA_TABLE") != std::string::npos && sql.find(name) != std::string::npos;
        });
    };
    // The quotes belong to the search: they match the name as a whole text value in the statement.
    const auto special = row("'task_completed_5'");
    const auto hourly = row("'task_hourly_bonus'");
    ASSERT_NE(special, ran.end()) << testing::PrintToString(ran);
    ASSERT_NE(hourly, ran.end()) << testing::PrintToString(ran);
    EXPECT_LT(special, hourly) << "the special task's row first";
    // Looks for a commit from the special row up to the hourly one; getting `hourly` back, the end
    // of that range, means there is none between them.
    EXPECT_EQ(std::find_if(special, hourly, [](const std::string& sql) { return sql.starts_with("commit"); }),
              hourly)
        << "both in one transaction: " << testing::PrintToString(ran);
    EXPECT_TRUE(tasks().getTaskInfo(TaskDateManager::kSpecialTask).completed);
    // After the restart both flags come from the database, so neither of the two rows was lost.
    startAgain();
    EXPECT_TRUE(tasks().getTaskInfo(TaskDateManager::kSpecialTask).completed);
    EXPECT_TRUE(tasks().getTaskInfo(4).completed);
}

TEST_F(DailyTaskTest, ATaskWhoseRowWasLostIsKeptAgainAndTheOthersKeepTheirs) {
    tasks().updateTaskData("task_spin_100_times");
    tasks().updateTaskData("task_hourly_bonus");
    tasks().updateTaskData("task_hourly_bonus");
    startAgain();
    // The restart before this has already brought the counts through the table, so it is a stored
    // row that is deleted. The next restart then finds task 1 without one and starts it from 0,
    // while task 4 keeps its 2.
    SqliteDataCenter::getInstance()->deleteData(
        {"delete from TASK_DATA_TABLE where task_name = 'task_spin_100_times'"});
    startAgain();
    EXPECT_EQ(tasks().getTaskInfo(1).count, 0);
    EXPECT_EQ(tasks().getTaskInfo(4).count, 2);
    tasks().updateTaskData("task_spin_100_times");
    startAgain();
    EXPECT_EQ(tasks().getTaskInfo(1).count, 1);
    EXPECT_EQ(tasks().getTaskInfo(4).count, 2);
}

TEST_F(DailyTaskTest, ADamagedCountNeitherWrapsRoundNorCompletesTwice) {
    // Three kinds of damage: a count at the largest 32-bit integer, which one more would overflow;
    // one below zero; and one far beyond the need on a task marked completed.
    SqliteDataCenter::getInstance()->updateDatas(
        {{"update TASK_DATA_TABLE set task_count = '2147483647' where task_name = 'task_spin_100_times'"},
         {"update TASK_DATA_TABLE set task_count = '-5' where task_name = 'task_hourly_bonus'"},
         {"update TASK_DATA_TABLE set task_count = '999', completed = '1' where task_name = "
          "'task_big_win'"}});
    startAgain();
    EXPECT_EQ(tasks().getTaskInfo(2).count, kDailyTasks[2].need) << "a completed task reads as its need";
    tasks().updateTaskData("task_spin_100_times");
    EXPECT_TRUE(tasks().getTaskInfo(1).completed) << "one past its need completes with the next spin";
    EXPECT_EQ(tasks().getTaskInfo(1).count, kDailyTasks[1].need);
    // Counted on from -5, the task would need eight calls. Taken as 0, it is still open after
    // these two and completes with the third.
    for (int i = 0; i < 2; ++i) {
        tasks().updateTaskData("task_hourly_bonus");
    }
    EXPECT_FALSE(tasks().getTaskInfo(4).completed) << "a count below none counts from none";
    tasks().updateTaskData("task_hourly_bonus");
    EXPECT_TRUE(tasks().getTaskInfo(4).completed);
    // Tips come in the order of completion, and each call moves on to the next. Task 2 gets none:
    // it was already completed in its row and did not complete again here.
    EXPECT_EQ(tasks().getCompletedTipID(), 1);
    EXPECT_EQ(tasks().getCompletedTipID(), 4);
    EXPECT_EQ(tasks().getCompletedTipID(), TaskDateManager::kNoTask);
}

TEST_F(DailyTaskTest, RollsOverAtMidnight) {
    complete(2);
    complete(5);
    tasks().updateTaskData("task_hourly_bonus");
    skipTime(12 * 3600 - 1);
    // Tasks still open come first and the completed 2 and 5 last. Task 4 has one of its three and
    // so counts as open.
    EXPECT_THAT(tasks().getTaskID(), ElementsAre(1, 3, 4, 6, 2, 5));
    TaskLayer::open(scene());
    EXPECT_EQ(textOf("task_time"), "00:00:01");
    EXPECT_EQ(textOf("special_task"), "2/5");

    skipTime(1);
    // The first progress of the new day, made without a restart in between. The count of 1 read
    // below, not 2, shows that yesterday's was dropped, and the order 1 to 6 that 2 and 5 are open
    // again.
    tasks().updateTaskData("task_hourly_bonus");
    startAgain();
    EXPECT_EQ(tasks().getTaskInfo(4).count, 1);
    EXPECT_THAT(tasks().getTaskID(), ElementsAre(1, 2, 3, 4, 5, 6));
}

// All six tasks show at once, and whole: the list's window holds every row, none cut at its foot.
TEST_F(DailyTaskTest, TheListShowsEveryTaskWhole) {
    complete(2);
    TaskLayer::open(scene());
    wait(1);
    const auto* list = find<engine::ScrollView>("scrollview");
    ASSERT_TRUE(list);
    const engine::Rect shown = list->worldBounds();
    const std::vector<TaskCell*> rows = findAll<TaskCell>();
    ASSERT_EQ(rows.size(), 6U);
    for (TaskCell* row : rows) {
        // What the row draws: its card and what stands on it.
        for (const engine::Sprite* part : findAll<engine::Sprite>({}, row)) {
            const engine::Rect area = part->worldBounds();
            // Hidden sprites pass wherever they are. Only top and bottom are compared, in world
            // coordinates, and touching the window's edge still counts as whole.
            EXPECT_TRUE(!part->isShown() || (area.minY() >= shown.minY() && area.maxY() <= shown.maxY()))
                << area.minY() << " to " << area.maxY() << " in " << shown.minY() << " to " << shown.maxY();
        }
    }
}

TEST_F(DailyTaskTest, AReminderThatWasShownRests) {
    // Leaves the tasks as the only kind due: the login is marked as done, and the hourly bonus as
    // collected at the start time. The first read gives "task", and the next finds nothing more.
    engine::Settings::shared().setBool("fb_first_login", true);
    engine::Settings::shared().setInt64(HourlyBonusTime::kLastCollectedKey, kDefaultStartTime);
    RemindBoxManager& reminders = *RemindBoxManager::getInstance();
    reminders.initRemindBoxInfo();
    EXPECT_EQ(reminders.getCurrRemindBoxInfo().name, "task");
    EXPECT_EQ(reminders.getCurrRemindBoxInfo().type, RemindBoxType::None);
    // The rest lasts 1,800 seconds: one second short of it the reminder is still held back, and at
    // the full half hour it may show again.
    skipTime(1'799);
    EXPECT_FALSE(RemindBoxManager::getShowFlag(RemindBoxType::Task));
    skipTime(1);
    EXPECT_TRUE(RemindBoxManager::getShowFlag(RemindBoxType::Task));
}

// One or two bubbles, by a draw; then a kind drawn from all that are due, again and again, until enough
// different ones are drawn. Which kinds are due hangs on the clock, and so does the number of draws: they
// come from the reminders' own source and leave the game's where it stood.
TEST_F(DailyTaskTest, TheRemindersOfAVisitAreDrawnFromEveryKindThatIsDue) {
    engine::Settings::shared().setInt64(HourlyBonusTime::kLastCollectedKey, kDefaultStartTime);
    engine::Settings::shared().setString(TimedOffers::kPiggyCoinsKey, "360000000");
    // Due: the login (its position 0), the tasks (1) and the full piggy bank (2).
    TournamentChance::reminders().script({1, 0, 0, 2});
    // Peeked before `initRemindBoxInfo`, which makes the draws; the same value afterwards means
    // that none came from this source.
    const std::uint32_t nextOfTheGame = engine::rng().peek(0);
    RemindBoxManager& reminders = *RemindBoxManager::getInstance();
    reminders.initRemindBoxInfo();
    // All four scripted draws are used: 1 asks for two bubbles, 0 picks the login, the second 0
    // repeats it and is thrown away, and 2 picks the piggy bank. Taking the repeat as the second
    // bubble would leave one draw over.
    EXPECT_EQ(TournamentChance::reminders().scriptedLeft(), 0U);
    EXPECT_EQ(engine::rng().peek(0), nextOfTheGame) << "the visit drew from the game's source";
    EXPECT_EQ(reminders.getCurrRemindBoxInfo().name, "facebook");
    EXPECT_EQ(reminders.getCurrRemindBoxInfo().name, "piggy");
    EXPECT_EQ(reminders.getCurrRemindBoxInfo().type, RemindBoxType::None);
}

} // namespace
