#include "lobby/VipRoomScene.h"

engine::Scene* VipRoomScene::createScene() {
    // TODO(lobby)
    return nullptr;
}
