#pragma once

#include "dialogs/CustomerLayer.h"

#include <array>

namespace engine {
class Label;
class Menu;
class Sprite;
} // namespace engine

/// Introduces the quest level on arrival at its machine: its picture, its story and what its tasks ask.
/// Closing it folds the task panel away a little later.
///
/// It holds the machine until it is closed. A tap that it takes from the machine, such as one on SPIN beside
/// its panel, is answered: its LET'S GO! button bounces, so that the player sees what stands before the spin.
class QuestTaskShow : public Popup<QuestTaskShow> {
public:
    static constexpr PopupLayout kLayout{"QuestTaskShow", "Orchard_QuestTaskShow"};
    static constexpr int kMostTasks = 3;

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;

    /// The LET'S GO! button, once the layout is read.
    engine::Node* playButton() const;
    engine::Node* answeringButton() const override { return playButton(); }

protected:
    /// Every tap it takes holds the machine.
    bool takesFromBeneath(engine::Vec2 /*world*/) const override { return true; }

private:
    void onPress();

    std::array<engine::RefPtr<engine::Label>, kMostTasks> m_tasks;
    engine::RefPtr<engine::Sprite> m_levelIcon;
    engine::RefPtr<engine::Label> m_levelDescription;
    engine::RefPtr<engine::Menu> m_close, m_play;
    int m_taskCount = 0;
};
