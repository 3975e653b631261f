/*
 * Builds the lobby in two stages and keeps track of which one is on stage. `createScene` makes the
 * node and files it in the on-stage slot, which `Instance` reads. `init` fills the quest and
 * collect data before `InitRes`, which readies the tiles, starts the page's music and then mounts
 * the list and, above it, the bars' controller. The lightning sounds and the two-page loader stand
 * apart from that start and run only when called.
 */
#include "lobby/MainMenuScene.h"

#include "lobby/LobbyServices.h"
#include "lobby/MainMenuSceneFixLayer.h"
#include "lobby/NormalLevelLayer.h"
#include "lobby/list/MainMenuLabelLayer.h"
#include "lobby/list/ScrollViewCenter.h"
#include "lobby/map/MainMenuSceneScrollLayer.h"
#include "lobby/map/XJScrollViewLayer.h"
#include "quests/CollectActivityDataManager.h"
#include "quests/QuestDataManager.h"
#include "social/InboxMode.h"

namespace {

/// The six pages of the map share four tracks.
constexpr const char* kMusic[] = {
    "Orchard_sound_map_bgm1.mp3", "Orchard_sound_map_bgm2.mp3", "Orchard_sound_map_bgm3.mp3",
    "Orchard_sound_map_bgm4.mp3", "Orchard_sound_map_bgm1.mp3", "Orchard_sound_map_bgm2.mp3",
};
constexpr const char* kLightning = "Orchard_sound_lightnimg.mp3";
constexpr float kLightningInterval = 8.67f;

} // namespace

engine::Scene* MainMenuScene::createScene() {
    // The slot is written after creation has returned, so code that runs during it cannot reach
    // this lobby through `Instance`.
    auto* lobby = engine::create<MainMenuScene>();
    if (!lobby) {
        // With creation failed, the slot is cleared so that `Instance` cannot hand out an earlier
        // lobby.
        lobby::onStage<MainMenuScene>() = nullptr;
        return nullptr;
    }
    lobby::onStage<MainMenuScene>() = lobby;
    lobby->setPosition(0, 0);
    return engine::Scene::with(lobby);
}

MainMenuScene* MainMenuScene::Instance() {
    return lobby::onStage<MainMenuScene>();
}

const char* MainMenuScene::musicOf(int mapLayerType) {
    // Pages 0 to 5 have an entry; 5 gives the second track again, while -1 or 6 falls back to page
    // 0's. `std::ssize` is signed, so a negative page compares as expected.
    return kMusic[mapLayerType >= 0 && mapLayerType < std::ssize(kMusic) ? mapLayerType : 0];
}

bool MainMenuScene::init() {
    QuestDataManager::getInstance()->initQuestData();
    CollectActivityDataManager::getInstance()->initCollectActivityData();
    InitRes();
    InboxMode::SharedInboxMode()->initInboxIfo();
    return true;
}

void MainMenuScene::InitRes() {
    DataCenter& data = lobby::gameState();
    const char* music = musicOf(data.getMapLayerType());
    data.updateVecLevelInfo(0);
    ScrollViewCenter* catalogue = ScrollViewCenter::getInstance();
    catalogue->initLevelCCBStarData();
    catalogue->createNormalLevelLayer();
    sound().playBackgroudMusic(music);
    if (auto* list = MainMenuLabelLayer::create(this)) {
        addChild(list, kListZ);
        list->placeAhead();
    }
    LayoutLoaderFix(MainMenuSceneFixLayer::kLayoutFile, MainMenuSceneFixLayer::kClassName,
                    CCbLoaderMainMenuSceneFixLayer());
}

void MainMenuScene::LayoutLoaderFix(std::string_view file, std::string_view className,
                                    engine::NodeFactory loader) {
    if (!className.empty() && loader) {
        engine::registerLoader(className, std::move(loader));
    }
    if (auto* controller = engine::loadLayout<MainMenuSceneFixLayer>(file, this)) {
        // The field is weak, so it is the child list that keeps the controller alive.
        m_controller = controller;
        addChild(controller, kControllerZ);
    }
}

void MainMenuScene::LayoutLoader(std::string_view file, std::string_view className,
                                 engine::NodeFactory loader) {
    if (!className.empty() && loader) {
        engine::registerLoader(className, std::move(loader));
    }
    // A node has one parent, so two pages take two loads of the file. If either fails, neither is
    // mounted.
    auto* first = engine::loadLayout<MainMenuSceneScrollLayer>(file, this);
    auto* second = engine::loadLayout<MainMenuSceneScrollLayer>(file, this);
    if (!first || !second) {
        return;
    }
    auto* pages = engine::create<XJScrollViewLayer>();
    pages->setContainer(first, second, XJScrollViewLayer::TAG_Direction::Horizontal);
    pages->setScrollLayerWidth(first->width());
    addChild(pages);
}

void MainMenuScene::onExit() {
    lobby::leaveStage(this);
}

void MainMenuScene::playSoundLightningOne() {
    // Plays once now; the schedule brings the repeats, 8.67 seconds apart.
    sound().playEffectMusic(kLightning);
    schedule(&MainMenuScene::playSoundOneLightning, kLightningInterval);
}

void MainMenuScene::playSoundLightningTwo() {
    sound().playEffectMusic(kLightning);
    schedule(&MainMenuScene::playSoundTwoLightning, kLightningInterval);
}

void MainMenuScene::playSoundOneLightning() {
    sound().playEffectMusic(kLightning);
}

void MainMenuScene::playSoundTwoLightning() {
    sound().playEffectMusic(kLightning);
}

void MainMenuSceneBg::onEnter() {
    enableTouches(lobby::kTouchPriority, false);
}
