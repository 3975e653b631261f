#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Menu;
}

/// A popup for any layout whose root is of the class "PopUpLayer". Its buttons "button_star" and
/// "button_cancel" answer once "actionframestart" has ended. When "actionframeover" or "auto" ends it
/// announces how it was closed, with its number as the payload, and leaves.
class PopUpLayer : public CustomerLayer {
public:
    static constexpr const char* kMsgStarted = "popuplayer_over0";
    static constexpr const char* kMsgCancelled = "popuplayer_over1";

    static PopUpLayer* createLayer(std::string_view file, int layerNo);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    int getLayerNo() const { return m_layerNo; }
    void setLayerNo(int layerNo) { m_layerNo = layerNo; }

    void pressStart() { close(kMsgStarted); }
    void pressCancel() { close(kMsgCancelled); }

private:
    void close(const char* announcement);
    void AnimationCompletedCallback();

    engine::RefPtr<engine::Menu> m_menu;
    bool m_buttonsActive = false;
    int m_layerNo = 0;
    const char* m_announcement = kMsgStarted;
};
