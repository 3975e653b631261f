#pragma once

#include "tournaments/TaskCard.h"

/// The toast that announces a completed daily task, and pays it. It drops into view from above its position,
/// unless the screen has it rise in place.
class TaskTip : public TaskCard {
public:
    /// Posted as a toast ends: the screen may show the next.
    static constexpr const char* kMsgShowNext = "task_completed_tip";

    /// Takes the oldest completed task off the queue, pays it and shows its toast; null when none waits, or
    /// while a VIP level-up popup is open (its closing posts `kMsgShowNext`).
    static TaskTip* showNext(engine::Node* parent, engine::Vec2 position, int zOrder,
                             int tag = engine::kNoTag);

    /// Half the toast's height, for a screen that puts it elsewhere than at its top edge.
    static constexpr float kHalfHeight = 56;

    static TaskTip* create();
    /// It rests centred on its position and shows there, instead of dropping from above to just below it.
    void riseInPlace();
    /// Also pays the reward.
    void initUIByID(int index);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void finish();
};
