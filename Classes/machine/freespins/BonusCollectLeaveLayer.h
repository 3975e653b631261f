#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
class Menu;
} // namespace engine

/// Shows the pot that leaving the machine would forfeit, and asks. Its opener is the machine screen.
class BonusCollectLeaveLayer : public Popup<BonusCollectLeaveLayer> {
public:
    enum class Button { Leave = 1, Stay = 2 };

    static constexpr PopupLayout kLayout{"collectBonusLeave", "DropOutPrompt"};

    /// Pops it in.
    void showLayerAction();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

private:
    void onButtonClicked(engine::Node* sender);
    void buttonClickYes();
    void buttonClickNo();

    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::Label> m_potLabel;
};
