/*
 * Handles the popup's two buttons, told apart by their layout tags: Enter goes to the VIP room and
 * then removes the popup, Close just removes it.
 */
#include "lobby/NewVipUnlock.h"

#include "lobby/VipRoomDoor.h"
#include "util/SoundEffectControl.h"

void NewVipUnlock::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.callback("button", this, &NewVipUnlock::onPress);
}

void NewVipUnlock::onPress(engine::Node* button) {
    playClickSound();
    switch (static_cast<Button>(button->tag())) {
    case Button::Enter:
        VipRoomDoor::walkIn();
        remove();
        break;
    case Button::Close:
        remove();
        break;
    }
}
