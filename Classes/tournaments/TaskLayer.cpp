/*
 * Fills the daily task popup once its layout has loaded: a list of tasks, the special task's
 * progress and reward, and a countdown. The list and the progress are read a single time, while
 * the countdown is rewritten by a one-second timer. The members have to be bound first, as each
 * step writes into them.
 */
#include "tournaments/TaskLayer.h"

#include "engine/scene/Label.h"
#include "engine/scene/Progress.h"
#include "engine/ui/ScrollView.h"
#include "state/AmountText.h"
#include "tournaments/TaskCell.h"
#include "tournaments/TaskDateManager.h"
#include "util/BaseUtil.h"
#include "util/TimeUtil.h"

void TaskLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "scrollview", m_list);
    bindControl(layout, "close", m_closeMenu);
    layout.member("node_progress", m_barHolder);
    layout.member("special_task", m_specialCount);
    layout.member("special_reward", m_specialReward);
    layout.member("task_time", m_timeLeft);
    layout.callback("button", this, &TaskLayer::clickAndRemove);
}

void TaskLayer::onNodeLoaded() {
    fillList();
    showSpecialTask();
    showTimeLeft();
    schedule(&TaskLayer::showTimeLeft, 1);
}

// Stacks the rows from the bottom up, last task first, so that the first task ends on top. With
// rows 100 high they are placed at 55, 155 and so on; a row that cannot be created leaves no gap.
void TaskLayer::fillList() {
    constexpr float kBottomMargin = 5;
    const std::vector<int> tasks = TaskDateManager::getInstance()->getTaskID();
    float height = kBottomMargin;
    for (auto task = tasks.rbegin(); task != tasks.rend(); ++task) {
        if (TaskCell* row = TaskCell::create()) {
            row->initUIByID(*task);
            row->setPosition(row->width() / 2, height + row->height() / 2);
            m_list->container()->addChild(row);
            height += row->height();
        }
    }
    m_list->setContentSize({m_list->width(), height});
    m_list->scrollToTop();
}

void TaskLayer::showSpecialTask() {
    const DailyTask& task = kDailyTasks[TaskDateManager::kSpecialTask];
    const int count = TaskDateManager::getInstance()->getTaskInfo(TaskDateManager::kSpecialTask).count;
    m_specialCount->setText(fmt::format("{}/{}", count, task.need));
    m_specialReward->setText("+" + AmountText::changeNumToString(task.reward));
    auto* bar = m_barHolder->add<engine::Progress>("Orchard_Task_progress.png");
    bar->setAnchor({0, 0.5f});
    bar->setPercent(100.0f * static_cast<float>(count) / static_cast<float>(task.need));
}

void TaskLayer::showTimeLeft() {
    const std::int64_t now = TimeUtil::getCurrentTime();
    // Formatting the time as a date and parsing it back drops the hours. At 22:00 midnight lies
    // 79,200 seconds back, which leaves 7,200 of the day's 86,400.
    const std::int64_t midnight = TimeUtil::getTimeByFormatedString(TimeUtil::getFormatedDateString(now));
    m_timeLeft->setText(BaseUtil::getFormatLeftTime(midnight + TimeUtil::kSecondsPerDay - now));
}
