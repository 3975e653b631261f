#pragma once

#include "tournaments/TaskCard.h"

#include <initializer_list>

/// The toast that announces a completed daily task, and pays it. It drops into view from above its position
/// to rest just below it.
class TaskTip : public TaskCard {
public:
    /// Posted as a toast ends: the screen may show the next.
    static constexpr const char* kMsgShowNext = "task_completed_tip";

    /// Takes the oldest completed task off the queue, pays it and shows its toast; null when none waits, or
    /// while a VIP level-up popup is open (its closing posts `kMsgShowNext`).
    static TaskTip* showNext(engine::Node* parent, engine::Vec2 position, int zOrder,
                             int tag = engine::kNoTag);

    static TaskTip* create();
    /// Also pays the reward.
    void initUIByID(int index);

    /// The box, in its parent's space, that it fills once it has dropped in.
    engine::Rect restingArea() const;
    /// Lowers it so that it comes to rest just under each of `pieces` (visible ones, on its parent's stage)
    /// that it would otherwise cover, in their order: what the player reads there stays in sight.
    void restUnder(std::initializer_list<const engine::Node*> pieces);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void finish();

    /// Its content at rest, about its own origin.
    engine::Rect m_rest;
};
