#include "lobby/MainMenuScene.h"

engine::Scene* MainMenuScene::createScene() {
    // TODO(lobby)
    return nullptr;
}
