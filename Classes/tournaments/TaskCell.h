/*
 * Adds today's progress and a completed state to what `TaskCard` shows.
 */
#pragma once

#include "tournaments/TaskCard.h"

/// One row of the daily tasks' list.
class TaskCell : public TaskCard {
public:
    static TaskCell* create();
    void initUIByID(int index);

    void bind(engine::LayoutBinder& layout) override;

private:
    // Hidden once the task is completed, when `m_completedMark` shows instead.
    engine::RefPtr<engine::Node> m_rewardPlate;
    engine::RefPtr<engine::Node> m_completedMark;
    engine::RefPtr<engine::Label> m_progress;
};
