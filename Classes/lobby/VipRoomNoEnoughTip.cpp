/*
 * Opens the VIP sale from the OK button for machine tags up to 3, and closes the tip either way.
 * setMachineTag() has to come before the tap, because the default 0 also counts as a low tag.
 */
#include "lobby/VipRoomNoEnoughTip.h"

#include "lobby/VipRoomScene.h"
#include "lobby/VipSales.h"
#include "util/SoundEffectControl.h"

void VipRoomNoEnoughTip::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.callback("button_ok", this, &VipRoomNoEnoughTip::onPressOk);
}

void VipRoomNoEnoughTip::onPressOk() {
    playClickSound();
    if (m_machineTag <= kLastTagWithSale) {
        engine::Node* room = VipRoomScene::Instance();
        VipSales::open(room ? room : parent(), static_cast<int>(VipRoomSceneTag::Sale));
    }
    remove();
}
