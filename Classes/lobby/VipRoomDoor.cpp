/*
 * Picks the way to the VIP room by the current scene, then settles a waiting round win whichever
 * way was picked. The result is true only when a scene switch was started here; a machine screen
 * is sent a message instead and yields false.
 */
#include "lobby/VipRoomDoor.h"

#include "engine/core/Notifications.h"
#include "state/DataCenter.h"
#include "state/UserDataCenter.h"
#include "util/SceneManage.h"

namespace {

void payWaitingFreeSpinWin() {
    UserDataCenter& user = *UserDataCenter::ShareUserDataCenter();
    const std::int64_t waiting = user.getWaitingRoundWin();
    if (waiting <= 0) {
        return;
    }
    DataCenter& state = *DataCenter::SharedDataCenter();
    // The total is raised first because the user record takes the new total, not the win: 1000
    // coins and 200 waiting hand over 1200.
    state.addTotalCoinNum(waiting);
    user.setCoinNumWithRoundWinPaid(state.getTotalCoinNum());
}

} // namespace

namespace VipRoomDoor {

bool walkIn() {
    const eSceneId here = SceneManage::GetSceneIdCurr();
    const bool switches = here != eSceneId::Machine && here != eSceneId::VipRoom;
    if (here == eSceneId::Machine) {
        engine::post(kMsgLeaveMachine);
    } else if (switches) {
        SceneManage::SetGoSceneId(eSceneId::VipRoom);
        SceneManage::SWitchToScene(eSceneId::Transition, eAnimationType::Fade, 0.5f);
    }
    payWaitingFreeSpinWin();
    return switches;
}

} // namespace VipRoomDoor
