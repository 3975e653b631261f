/*
 * Binds the notices' shared button to a virtual onPress, which Reconnect narrows to the button
 * tagged 1.
 */
#include "dialogs/Notices.h"

#include "engine/ui/Menu.h"

void NoticeLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.callback("button", this, &NoticeLayer::onPress);
}

void Reconnect::onPress(engine::Node* button) {
    constexpr int kCloseTag = 1;
    if (button->tag() == kCloseTag) {
        remove();
    }
}
