/*
 * Assembles the VIP room from a background, a list of machines inside a horizontal strip, and the
 * bar above them. createScene() records the room as the one on stage, where Instance() finds it
 * for the popups and layers that need a parent, and onExit() takes it off again. A part whose
 * layout does not load is left out, and the weak pointer to it stays null.
 */
#include "lobby/VipRoomScene.h"

#include "engine/scene/Director.h"
#include "lobby/LobbyServices.h"
#include "lobby/MainMenuScene.h"
#include "lobby/OldXJScrollViewLayer.h"
#include "lobby/VipRoomFixLayer.h"
#include "lobby/VipRoomScorllLayer.h"
#include "lobby/list/ScrollViewCenter.h"
#include "util/BaseUtil.h"

namespace {

constexpr int kBackgroundZ = 1;

/// How far the strip runs. On a window narrower than the design its slots stand closer (the list fits them to
/// the window), and the strip runs on until its last tile, which would rest beside the last machine, comes to
/// rest in the middle itself, and no further.
float reachOf(const VipRoomScorllLayer& list, float screenWidth) {
    const engine::Node* last = list.slot(VipRoomScorllLayer::kSlots - 1);
    if (BaseUtil::aspectScale() >= 1 || !last) {
        return list.width();
    }
    // With the last slot at 1400 on a screen 1000 wide the strip is 1900 long: dragged to its end
    // it shows 900 to 1900, whose middle is 1400.
    return last->x() + screenWidth / 2;
}

} // namespace

engine::Scene* VipRoomScene::createScene() {
    auto* room = engine::create<VipRoomScene>();
    // The room is recorded only after engine::create() has returned, so code running inside that
    // call cannot reach this room through Instance(). A failed creation records null.
    lobby::onStage<VipRoomScene>() = room;
    if (!room) {
        return nullptr;
    }
    room->setAnchor({0, 0});
    return engine::Scene::with(room);
}

VipRoomScene* VipRoomScene::Instance() {
    return lobby::onStage<VipRoomScene>();
}

bool VipRoomScene::init() {
    InitRes();
    return true;
}

void VipRoomScene::InitRes() {
    sound().playBackgroudMusic(kMusic);
    lobby::gameState().updateVecLevelInfo(static_cast<int>(eSceneId::VipRoom));
    ScrollViewCenter::getInstance()->initLevelCCBStarData();

    engine::registerLoader<MainMenuSceneBg>("vip_room_bg");
    if (engine::Node* background = engine::loadLayout("VipRoomBg", this)) {
        addChild(background, kBackgroundZ);
    }
    auto* list = engine::loadLayoutAs<VipRoomScorllLayer>(VipRoomScorllLayer::kClassName,
                                                          VipRoomScorllLayer::kLayoutFile, this);
    if (list) {
        m_list = list;
        auto* strip = engine::create<OldXJScrollViewLayer>();
        strip->setContainer(list, 1, OldXJScrollViewLayer::TAG_Direction::Horizontal);
        const engine::Size screen = engine::director().visibleSize();
        // The reach is measured after the list has loaded, since the list's fitToWindow() moves
        // the very slot it is measured from.
        strip->setScrollLayerWidth(reachOf(*list, screen.width));
        strip->setTouchScale(1.0f);
        strip->setPosition(0, 0);
        strip->setScrollViewRect(0, 0, screen.width, screen.height);
        addChild(strip, static_cast<int>(VipRoomSceneTag::List), VipRoomSceneTag::List);
        m_strip = strip;
    }
    m_bar = LayoutLoaderFix<VipRoomFixLayer>(VipRoomFixLayer::kLayoutFile, VipRoomFixLayer::kClassName,
                                             VipRoomSceneTag::Bar);
}

template <class T>
T* VipRoomScene::LayoutLoaderFix(std::string_view file, std::string_view className, VipRoomSceneTag tag) {
    T* node = engine::loadLayoutAs<T>(className, file, this);
    if (node) {
        // The tag doubles as z-order, so the values of VipRoomSceneTag also decide what covers
        // what: the bar at 3 lies over the list at 2, and both over the background at 1.
        // Renumbering them changes the drawing order.
        addChild(node, static_cast<int>(tag), tag);
    }
    return node;
}

void VipRoomScene::onExit() {
    lobby::leaveStage(this);
}
