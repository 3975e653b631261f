/*
 * Fills the views that a daily task's row and toast share from the task's entry in `kDailyTasks`.
 */
#include "tournaments/TaskCard.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "state/AmountText.h"
#include "tournaments/TaskDateManager.h"

void TaskCard::bind(engine::LayoutBinder& layout) {
    layout.member("task_icon", m_icon);
    layout.member("task_description", m_description);
    layout.member("coin_num", m_reward);
}

void TaskCard::showTask(int index, float descriptionWidth) {
    // The index is not checked here, so a caller must rule out `kNoTask` first.
    const DailyTask& task = kDailyTasks[index];
    m_icon->reset(task.icon);
    m_description->setMaxWidth(descriptionWidth);
    m_description->setText(task.description);
    m_reward->setText("+" + AmountText::changeNumToString(task.reward));
}
