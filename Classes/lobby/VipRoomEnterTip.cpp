/*
 * Shows one of two layout nodes by the player's VIP level and passes the enter button on to the
 * VIP room door. The level is read once, when the layout has loaded, so an open tip keeps its
 * wording if the level rises.
 */
#include "lobby/VipRoomEnterTip.h"

#include "lobby/VipRoomDoor.h"
#include "state/UserDataCenter.h"
#include "util/SoundEffectControl.h"

namespace {

/// The VIP room opens from this VIP level on.
constexpr int kFirstLevelWithRoom = 2;

} // namespace

void VipRoomEnterTip::bind(engine::LayoutBinder& layout) {
    NoticeLayer::bind(layout);
    layout.member("node_canEnter", m_canEnter);
    layout.member("node_noEnter", m_cannotEnter);
}

void VipRoomEnterTip::onNodeLoaded() {
    const bool canEnter = UserDataCenter::ShareUserDataCenter()->getVipLevel() >= kFirstLevelWithRoom;
    if (m_canEnter) {
        m_canEnter->setVisible(canEnter);
    }
    if (m_cannotEnter) {
        m_cannotEnter->setVisible(!canEnter);
    }
}

void VipRoomEnterTip::onPress(engine::Node* button) {
    sound().playEffectMusic(SoundEffectControl::kClickSound);
    switch (static_cast<Button>(button->tag())) {
    case Button::Close:
        remove();
        break;
    case Button::Enter:
        // A tip in the lobby leaves with it.
        if (!VipRoomDoor::walkIn()) {
            // From a machine screen, or in the room itself, no switch takes the tip along, so it
            // closes itself.
            remove();
        }
        break;
    }
}
