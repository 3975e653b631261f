#pragma once

#include "tournaments/TaskCard.h"

/// The toast that announces a completed daily task, and pays it. It drops into view from above its position
/// to rest just below it.
class TaskTip : public TaskCard {
public:
    /// Posted as a toast ends: the screen may show the next.
    static constexpr const char* kMsgShowNext = "task_completed_tip";
    /// How far below its position the top of its strip stands as it begins to drop in, and the length of
    /// that drop, which its layout gives.
    static constexpr float kStartBelow = 73;
    static constexpr float kDrop = 2;

    /// Takes the oldest completed task off the queue, pays it and shows its toast; null when none waits, or
    /// while a VIP level-up popup is open (its closing posts `kMsgShowNext`).
    static TaskTip* showNext(engine::Node* parent, engine::Vec2 position, int zOrder,
                             int tag = engine::kNoTag);

    static TaskTip* create();
    /// Also pays the reward.
    void initUIByID(int index);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

    /// Moves the strip as it drops in and rests, so that its top comes to rest at `top`, in its parent's
    /// space; the toast's own position stays where the screen put it.
    void restAt(float top);

private:
    void finish();

    engine::RefPtr<engine::Node> m_strip;
};
