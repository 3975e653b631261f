#include "app/FactoryTables.h"
#include "app/LoadingLayer.h"
#include "app/TransitionLayer.h"
#include "engine/scene/ShownPictures.h"
#include "lobby/MainMenuScene.h"
#include "lobby/VipRoomScene.h"
#include "machine/screen/GameScene.h"
#include "minigames/ActivityLayer.h"
#include "minigames/LottoLayer.h"
#include "quests/CollectActivityLayer.h"
#include "quests/QuestMapUI.h"
#include "rewards/MultipRotaryLayer.h"
#include "util/SceneManage.h"

void FactoryTables::fill(const std::string& startMachine) {
    fillFeatureCalls();
    fillScenes(startMachine);
    fillScreenHooks();
    fillMachines();
    fillRetiredMachines();
    fillBonusGames();
}

namespace {

engine::Scene* withTransitionReady(engine::Scene* scene) {
    TransitionLayer::keepReady();
    return scene;
}

/// A machine's screen, the lobby, the quest map and the bonus wheel are built as the transition hands over,
/// half a fade before their first frame: what that frame draws, the shared bars, buttons and fonts with the
/// screen's own pictures, is decoded meanwhile on the workers rather than in that frame.
engine::Scene* withPicturesNamed(engine::Scene* scene) {
    if (scene) {
        engine::preloadPicturesShown(*scene);
    }
    return scene;
}

} // namespace

void FactoryTables::fillScenes(const std::string& startMachine) {
    const std::pair<eSceneId, SceneManage::Factory> rows[] = {
        {eSceneId::Loading, [startMachine] { return LoadingLayer::createScene(startMachine); }},
        {eSceneId::Transition, TransitionLayer::createScene},
        {eSceneId::MultiplierWheel, [] { return withPicturesNamed(MultipRotaryLayer::createScene()); }},
        // A tile of the lobbies opens a machine through the transition at once, and a machine's way back to
        // them shows it as soon.
        {eSceneId::Lobby,
         [] { return withTransitionReady(withPicturesNamed(MainMenuScene::createScene())); }},
        {eSceneId::Machine, [] { return withTransitionReady(withPicturesNamed(GameScene::createScene())); }},
        {eSceneId::VipRoom, [] { return withTransitionReady(VipRoomScene::createScene()); }},
        {eSceneId::Activity, ActivityLayer::createScene},
        {eSceneId::Lotto, LottoLayer::createScene},
        {eSceneId::QuestMap, [] { return withPicturesNamed(QuestMapUI::createScene()); }},
        {eSceneId::CollectEvent, CollectActivityLayer::createScene},
    };
    for (const auto& [id, factory] : rows) {
        SceneManage::registerScene(id, factory);
    }
}
