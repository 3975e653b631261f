#include "lobby/VipRoomEnterTip.h"

#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "state/DataCenter.h"
#include "state/UserDataCenter.h"
#include "util/SceneManage.h"
#include "util/SoundEffectControl.h"

namespace {

/// The VIP room opens from this VIP level on.
constexpr int kFirstLevelWithRoom = 2;

/// A free-spin round's win that is still waiting to be paid is paid on the way in.
void payWaitingFreeSpinWin() {
    engine::Settings& settings = engine::Settings::shared();
    const std::int64_t waiting = settings.getInt64(UserDataCenter::kFreeSpinFirstWinKey);
    if (waiting <= 0) {
        return;
    }
    DataCenter& state = *DataCenter::SharedDataCenter();
    state.addTotalCoinNum(waiting);
    state.saveTotalCoinNumToXml();
    settings.setInt64(UserDataCenter::kFreeSpinFirstWinKey, 0);
    settings.flush();
}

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
        if (SceneManage::GetSceneIdCurr() == eSceneId::VipRoom) {
            remove();
        } else if (SceneManage::GetSceneIdCurr() == eSceneId::Machine) {
            engine::post("vip_enter_tip_leave");
            remove();
        } else {
            SceneManage::SetGoSceneId(eSceneId::VipRoom);
            SceneManage::SWitchToScene(eSceneId::Transition, eAnimationType::Fade, 0.5f);
        }
        payWaitingFreeSpinWin();
        break;
    }
}
