#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class ScrollView;
}

/// The loading scene's prompt to install a newer version, with the release notes of the version table. Only
/// the normal mode can be put off.
class UpdateLayer : public engine::Layer, public engine::LayoutOwner {
public:
    /// The player put the update off, and the prompt is gone.
    static constexpr const char* kMsgCancelled = "cancel_update";

    static UpdateLayer* create();

    void bind(engine::LayoutBinder& layout) override;
    void showForceUpdateUI();
    void showNormalUpdateUI();

private:
    void showMode(engine::Node* otherButtons, size_t row);
    void showNote(std::string note);
    void onPress(engine::Node* button);
    void putOff();

    engine::RefPtr<engine::Node> m_forcedButtons;
    engine::RefPtr<engine::Node> m_normalButtons;
    engine::RefPtr<engine::ScrollView> m_notes;
};
