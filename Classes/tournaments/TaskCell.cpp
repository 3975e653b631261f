/*
 * Builds a row from the fixed texts of `kDailyTasks` and today's state in `TaskDateManager`, which
 * share one index.
 */
#include "tournaments/TaskCell.h"

#include "engine/scene/Label.h"
#include "tournaments/TaskDateManager.h"

TaskCell* TaskCell::create() {
    return engine::loadLayoutAs<TaskCell>("TaskCell", "Orchard_TaskCell");
}

void TaskCell::bind(engine::LayoutBinder& layout) {
    // The base binds the icon, description and reward that `showTask` fills.
    TaskCard::bind(layout);
    layout.member("coin_bg", m_rewardPlate);
    layout.member("task_completed", m_completedMark);
    layout.member("task_num", m_progress);
}

void TaskCell::initUIByID(int index) {
    constexpr float kDescriptionWidth = 435;
    constexpr engine::Color kCompletedColor{0, 255, 0};
    const TaskInfo& task = TaskDateManager::getInstance()->getTaskInfo(index);
    showTask(index, kDescriptionWidth);
    // Two of three bonuses collected reads "2/3".
    m_progress->setText(fmt::format("{}/{}", task.count, kDailyTasks[index].need));
    m_rewardPlate->setVisible(!task.completed);
    m_completedMark->setVisible(task.completed);
    // An open task's labels keep the colours they have.
    if (task.completed) {
        m_description->setColor(kCompletedColor);
        m_progress->setColor(kCompletedColor);
    }
}
