#pragma once

#include "state/SqlStatement.h"

#include <array>
#include <deque>
#include <string_view>
#include <vector>

/// What a daily task asks and pays.
struct DailyTask {
    std::string_view name;
    int need;
    int reward;
    std::string_view description;
    std::string_view icon;
};

/// A task's index is its identity everywhere. The first counts the completion of the others.
inline constexpr std::array<DailyTask, 7> kDailyTasks{{
    {"task_completed_5", 5, 500'000, "COMPLETE 5 DAILY CHALLENGES", "Orchard_Task_times.png"},
    {"task_spin_100_times", 100, 100'000, "SPIN 100 TIMES", "Orchard_Task_spin.png"},
    {"task_big_win", 1, 100'000, "WIN A BIG WIN", "Orchard_Task_bigwin.png"},
    {"task_free_spin", 1, 100'000, "TRIGGER A FREE SPIN", "Orchard_Task_freespin.png"},
    {"task_hourly_bonus", 3, 100'000, "COLLECT 3 HOURLY BONUS", "Orchard_Task_collect.png"},
    {"task_purchase", 1, 100'000, "MAKE A PURCHASE", "Orchard_Task_purchase.png"},
    {"task_tournament", 1, 100'000, "RANKED TOP 10 OF ANY TOURNAMENT", "Orchard_Task_rank.png"},
}};

/// How far a task has come today.
struct TaskInfo {
    int count = 0;
    bool completed = false;
};

/// Counts the daily tasks, which start again whenever the local date changes. A completed task waits in a
/// queue, over restarts too, until a `TaskTip` announces and pays it.
class TaskDateManager {
public:
    static constexpr int kSpecialTask = 0;
    static constexpr int kNoTask = -1;
    /// The setting that keeps the queue of completed tasks, one digit a task, oldest first.
    static constexpr const char* kToastQueueKey = "task_toast_queue";

    static TaskDateManager* getInstance();

    void initTaskData();
    /// Counts one event; an unknown name is ignored.
    void updateTaskData(std::string_view name);

    static int getTaskIndex(std::string_view name);
    const TaskInfo& getTaskInfo(int index) const { return m_tasks[index]; }
    /// The ordinary tasks: the open ones, then the completed.
    std::vector<int> getTaskID();
    bool isCompletedAllTask() const;
    /// Takes the oldest task off the queue; `kNoTask` when it is empty.
    int getCompletedTipID();

private:
    /// True only once for a date.
    static bool getTodayIsNewDay();
    void startNewDayIfDue();
    void clearTable();
    void count(int index);
    /// Counts one event of a task, and adds the writes of the rows that changed.
    void count(int index, SqlBatch& writes);
    /// Today's tasks from the start: none counted, none completed.
    void initTaskInfo();
    /// Writes one task's count and completed flag.
    void updateTableData(int index, SqlBatch& writes) const;
    /// Every ordinary task completed also counts towards the special task.
    void completedNormalTask(SqlBatch& writes);
    void loadToastQueue();
    void saveToastQueue() const;

    std::array<TaskInfo, kDailyTasks.size()> m_tasks{};
    std::deque<int> m_toastQueue;
    /// The local day last looked at, from its first second to the first of the next, and the time zone that
    /// drew it: within it no new day is due, and a spin need not format the date to know so.
    std::int64_t m_dayBegins = 0;
    std::int64_t m_dayEnds = 0;
    int m_dayZone = 0;
};
