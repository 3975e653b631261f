#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class EditBox;
class Menu;
} // namespace engine

/// Asks for the save id of another device and fetches that progress. It shields the screen until the server
/// has answered, then gives way to the comparison screen or a notice.
class InputIDLayer : public Popup<InputIDLayer> {
public:
    static constexpr PopupLayout kLayout{"input_id", "Orchard_RestoreProgressTip"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override { unobserveAll(); }

private:
    void onPress(engine::Node* button);
    void requestRestore();
    void requestCompleted(const engine::Payload& code);

    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::Node> m_fieldPlace;
    engine::RefPtr<engine::Node> m_fieldBackground;
    engine::RefPtr<engine::EditBox> m_field;
};
