#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
class Menu;
class Sprite;
} // namespace engine

/// Says in the machine that the quest level's tasks are done; either button leaves for the quest map, where
/// the reward waits.
class QuestTaskCompleted : public Popup<QuestTaskCompleted> {
public:
    static constexpr PopupLayout kLayout{"QuestTaskCompleted", "Orchard_QuestTaskCompleted"};
    /// The machine screen leaves by its home road, which leads back to the quest map.
    static constexpr const char* kMsgLeaveMachine = "tour_leave_game";

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    void onPress();

    engine::RefPtr<engine::Menu> m_close, m_continue;
    engine::RefPtr<engine::Sprite> m_levelIcon;
    engine::RefPtr<engine::Label> m_levelDescription;
};
