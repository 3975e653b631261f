#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
class ScrollView;
} // namespace engine

/// Today's tasks as they stood when it opened, and the time until midnight.
class TaskLayer : public Popup<TaskLayer> {
public:
    static constexpr PopupLayout kLayout{"TaskLayer", "Orchard_TaskLayer"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void fillList();
    void showSpecialTask();
    void showTimeLeft();

    engine::RefPtr<engine::Node> m_closeMenu;
    engine::RefPtr<engine::Node> m_barHolder;
    engine::RefPtr<engine::ScrollView> m_list;
    engine::RefPtr<engine::Label> m_specialCount;
    engine::RefPtr<engine::Label> m_specialReward;
    engine::RefPtr<engine::Label> m_timeLeft;
};
