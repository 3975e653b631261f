#include "tournaments/TaskDateManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Registry.h"
#include "engine/io/Settings.h"
#include "state/RewardMarks.h"
#include "state/SaveDataThread.h"
#include "state/SqliteDataCenter.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

#include <algorithm>

namespace {

constexpr const char* kTable = "TASK_DATA_TABLE";
constexpr const char* kLastDayKey = "task_last_init_time";

SqlStatement updateOf(const DailyTask& task, const TaskInfo& info) {
    return {"update TASK_DATA_TABLE set task_count = ?, completed = ? where task_name = ?", info.count,
            info.completed, task.name};
}

} // namespace

TaskDateManager* TaskDateManager::getInstance() {
    return &engine::Registry::get<TaskDateManager>();
}

void TaskDateManager::initTaskData() {
    SqliteDataCenter* db = SqliteDataCenter::getInstance();
    db->createTable(
        "create table TASK_DATA_TABLE(id integer primary key autoincrement,task_name varchar(1000),"
        "task_count varchar(1000),completed varchar(1000))",
        kTable);
    std::vector<SqliteDataCenter::Row> rows = db->searchData("select * from TASK_DATA_TABLE");
    SqlBatch missingRows;
    // A task's row is found by its name, as every write finds it: a row lost from a damaged table then
    // shifts no other task's count onto the wrong task, and is made again so that its own is kept.
    for (std::size_t index = 0; index < m_tasks.size(); ++index) {
        const auto row = std::ranges::find_if(rows, [&](SqliteDataCenter::Row& stored) {
            return stored["task_name"] == kDailyTasks[index].name;
        });
        if (row != rows.end()) {
            // A damaged count counts from none, and one at or past its need that is not completed completes
            // with the next event, once, rather than wrap round.
            const bool completed = StringUtil::toInt((*row)["completed"]) != 0;
            const int need = kDailyTasks[index].need;
            m_tasks[index] = {
                std::clamp(StringUtil::toInt((*row)["task_count"]), 0, completed ? need : need - 1),
                completed};
        } else {
            missingRows.emplace_back(
                "insert into TASK_DATA_TABLE(task_name,task_count,completed) values(?,0,0)",
                kDailyTasks[index].name);
        }
    }
    if (!missingRows.empty()) {
        SaveDataThread::getInstance()->push(std::move(missingRows));
    }
    startNewDayIfDue();
    loadToastQueue();
}

bool TaskDateManager::getTodayIsNewDay() {
    engine::Settings& settings = engine::Settings::shared();
    const std::string today = TimeUtil::getFormatedDateString(TimeUtil::getCurrentTime());
    if (today == settings.getString(kLastDayKey, "0000")) {
        return false;
    }
    settings.setString(kLastDayKey, today);
    settings.flush();
    return true;
}

void TaskDateManager::startNewDayIfDue() {
    const engine::Clock& clock = engine::Clock::get();
    const std::int64_t now = clock.now();
    if (now >= m_dayBegins && now < m_dayEnds && clock.utcOffset() == m_dayZone) {
        return;
    }
    if (getTodayIsNewDay()) {
        clearTable();
        initTaskInfo();
    }
    std::tm day = clock.localTime(now);
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    m_dayBegins = clock.fromLocalTime(day);
    ++day.tm_mday;
    m_dayEnds = clock.fromLocalTime(day);
    m_dayZone = clock.utcOffset();
}

void TaskDateManager::clearTable() {
    SaveDataThread::getInstance()->push({"update TASK_DATA_TABLE set task_count = 0, completed = 0"});
}

int TaskDateManager::getTaskIndex(std::string_view name) {
    const auto found = std::ranges::find(kDailyTasks, name, &DailyTask::name);
    return found == kDailyTasks.end() ? kNoTask : static_cast<int>(found - kDailyTasks.begin());
}

void TaskDateManager::updateTaskData(std::string_view name) {
    if (const int index = getTaskIndex(name); index != kNoTask) {
        startNewDayIfDue();
        count(index);
    }
}

void TaskDateManager::count(int index) {
    SqlBatch writes;
    count(index, writes);
    if (!writes.empty()) {
        SaveDataThread::getInstance()->push(std::move(writes));
    }
}

void TaskDateManager::count(int index, SqlBatch& writes) {
    TaskInfo& task = m_tasks[index];
    if (task.completed) {
        return;
    }
    task.completed = ++task.count >= kDailyTasks[index].need;
    if (task.completed) {
        m_toastQueue.push_back(index);
        saveToastQueue();
        completedNormalTask(writes);
    }
    // The special task's row goes before the row of the task that completed it, and in the same transaction:
    // a game closed in between can neither count a completion twice nor lose it.
    updateTableData(index, writes);
}

void TaskDateManager::initTaskInfo() {
    m_tasks = {};
}

void TaskDateManager::updateTableData(int index, SqlBatch& writes) const {
    writes.push_back(updateOf(kDailyTasks[index], m_tasks[index]));
}

void TaskDateManager::completedNormalTask(SqlBatch& writes) {
    count(kSpecialTask, writes);
}

std::vector<int> TaskDateManager::getTaskID() {
    startNewDayIfDue();
    std::vector<int> order;
    for (const bool completed : {false, true}) {
        for (int index = kSpecialTask + 1; index < std::ssize(m_tasks); ++index) {
            if (m_tasks[index].completed == completed) {
                order.push_back(index);
            }
        }
    }
    return order;
}

bool TaskDateManager::isCompletedAllTask() const {
    return std::ranges::all_of(m_tasks, &TaskInfo::completed);
}

int TaskDateManager::getCompletedTipID() {
    if (m_toastQueue.empty()) {
        return kNoTask;
    }
    const int index = m_toastQueue.front();
    m_toastQueue.pop_front();
    saveToastQueue();
    return index;
}

void TaskDateManager::loadToastQueue() {
    m_toastQueue.clear();
    for (const char digit : engine::Settings::shared().getString(kToastQueueKey)) {
        if (const int index = digit - '0'; index >= 0 && index < std::ssize(m_tasks)) {
            m_toastQueue.push_back(index);
        }
    }
}

void TaskDateManager::saveToastQueue() const {
    std::string digits;
    for (const int index : m_toastQueue) {
        digits += std::to_string(index);
    }
    // With the payment of a reward being stored, if one is; at once otherwise. The day that the tasks count
    // for goes with it: a settings file that could not be read, and lost it, would begin the day's tasks
    // again and pay those already paid.
    RewardMarks::shared().store({kToastQueueKey, digits});
    if (const engine::Settings& settings = engine::Settings::shared(); settings.has(kLastDayKey)) {
        RewardMarks::shared().store({kLastDayKey, settings.getString(kLastDayKey)});
    }
}
