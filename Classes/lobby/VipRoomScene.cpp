#include "lobby/VipRoomScene.h"

#include "lobby/LobbyServices.h"

engine::Scene* VipRoomScene::createScene() {
    // TODO(vip): the room's machine list and bar.
    return nullptr;
}

VipRoomScene* VipRoomScene::Instance() {
    return lobby::onStage<VipRoomScene>();
}

bool VipRoomScene::init() {
    InitRes();
    return true;
}

void VipRoomScene::InitRes() {
    // TODO(vip): the room's machine list and bar.
}

void VipRoomScene::onEnter() {
    lobby::onStage<VipRoomScene>() = this;
}

void VipRoomScene::onExit() {
    lobby::leaveStage(this);
}
