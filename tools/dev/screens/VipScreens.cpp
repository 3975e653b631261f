/*
 * Registers the VIP, lobby map and carousel moments in a ScreenTable, as named functions that run
 * later, when a Driver is there to hand them the game. The usual path is state first, view second:
 * the VIP level, lobby flags or download statuses go into the shared data singletons, and the
 * popup, node or scene is then opened on top of them. Views made with `open` are not added again,
 * whereas those made with `create` are added to the scene by hand. A delay given by `shotAfter`
 * picks the moment of an animation to catch.
 */
#include "app/SampleMachines.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "lobby/CarouselManager.h"
#include "lobby/CarouselNode.h"
#include "lobby/FavouriteTapLayer.h"
#include "lobby/MainMenuScene.h"
#include "lobby/NewVipUnlock.h"
#include "lobby/NewWorldUnlockedLayer.h"
#include "lobby/OneTimesLevelLayer.h"
#include "lobby/VipBonusTableView.h"
#include "lobby/VipDiamondTip.h"
#include "lobby/VipLevelUpTip.h"
#include "lobby/VipProgressEffect.h"
#include "lobby/VipRoomNoEnoughTip.h"
#include "lobby/VipRoomScene.h"
#include "lobby/VipRoomScorllLayer.h"
#include "lobby/VipSales.h"
#include "lobby/VipShow.h"
#include "lobby/map/MainMenuSceneScrollLayer.h"
#include "lobby/map/XJScrollViewLayer.h"
#include "state/DataCenter.h"
#include "state/LevelInfoManager.h"
#include "state/UserDataCenter.h"
#include "tools/dev/ScreenTable.h"

namespace {

// Shared by the carousel and the one-time pass, so that both speak of the same machine when no
// other is chosen.
constexpr const char* kTrialMachine = SampleMachines::kOnTrial;

// Sets level and points as a pair, so that a screen does not depend on what the profile held
// before.
void standOnVipLevel(int level, int points) {
    UserDataCenter::ShareUserDataCenter()->setVipLevel(level);
    UserDataCenter::ShareUserDataCenter()->setVipPoints(points);
}

// Gives back a function and opens nothing yet. The level and points are captured by value, since
// the arguments are gone by the time the screen is opened.
auto vipShowAt(int level, int points) {
    return [=](Driver& game) {
        standOnVipLevel(level, points);
        VipShow::open(game.scene());
    };
}

} // namespace

void addVipScreens(ScreenTable& screens) {
    // The first visit at the lowest VIP level brings the VIP sale; later ones may bring a promoted sale.
    for (const auto& [name, level, quiet, ready] : {std::tuple{"vip/room", 3, true, false},
                                                    {"vip/room-first-visit", 1, false, false},
                                                    {"vip/room-downloaded", 2, true, true}}) {
        // The bindings are copied into the lambda by name, because the tuple they refer to ends
        // with its turn of the loop, long before the screen is opened.
        screens
            .add(name,
                 [level = level, quiet = quiet, ready = ready](Driver&) {
                     standOnVipLevel(level, 0);
                     // Counts the sale as already shown for the quiet rooms; the first visit
                     // passes false, which leaves it still to come.
                     DataCenter::SharedDataCenter()->popups.saleStoreShown = quiet;
                     // `ready` sits in the loop's condition, so a room that is not ready marks
                     // nothing. Tags start at 1 and include kMachines itself; starting at 0 would
                     // shift the marks by one machine.
                     for (int tag = 1; ready && tag <= VipRoomScorllLayer::kMachines; ++tag) {
                         DataCenter::SharedDataCenter()->setDownloadStatusForTag(
                             LEVEL_DOWNLOAD_STATUS::Ready, tag, static_cast<int>(eSceneId::VipRoom));
                     }
                     // Comes last, so that the room is built from the state set above. It takes
                     // the place of the running scene instead of opening over it.
                     engine::director().replaceScene(VipRoomScene::createScene());
                 })
            .shotAfter(2.5f);
    }
    screens.add("vip/benefits", vipShowAt(3, 300));
    screens.add("vip/benefits-top", vipShowAt(15, 420'000));
    screens.add("vip/benefits-faq", [](Driver& game) {
        // Builds the opener and calls it at once with this game, then gives the page a second
        // before the sprite's position is read for the tap.
        vipShowAt(6, 900)(game);
        game.wait(1);
        game.tap(game.find<engine::Sprite>("spr_faq")->worldPosition());
    });
    screens.add("vip/bonus-table", [](Driver& game) {
        // In the middle of the window, as the VIP club's page holds it, at any width.
        auto* table = VipBonusTableView::open(game.scene());
        const engine::Size size = VipBonusTableView::kSize;
        // The position is the table's corner, so half its size is taken off the centre: a table
        // 400 wide about a centre at x = 500 starts at 300 and ends at 700.
        table->setPosition(engine::screenCenter() - engine::Vec2{size.width / 2, size.height / 2});
    });
    screens.add("vip/level-up", [](Driver& game) {
        standOnVipLevel(4, 0);
        VipLevelUpTip::open(game.scene());
    });
    screens
        .add("vip/points-effect",
             [](Driver& game) {
                 auto* effect = VipProgressEffect::create(50);
                 effect->setPosition(engine::director().visibleSize().width / 2, 384);
                 game.scene()->addChild(effect);
             })
        .shotAfter(0.3f);
    screens.popup<VipSales>("vip/sale");
    screens.add("map/lobby", [](Driver& game) {
        DataCenter::SharedDataCenter()->setCurrLevelIdx(12, false);
        // Nothing in the game builds this lobby, so nothing else registers its background's class.
        engine::registerLoader<MainMenuSceneBg>("MainMenuSceneBg");
        // Background and map are loaded independently: if either gives null, the other is still
        // added.
        if (engine::Node* background = engine::loadLayout(MainMenuSceneScrollLayer::backgroundFor(0))) {
            game.scene()->addChild(background);
        }
        if (XJScrollViewLayer* map = XJScrollViewLayer::createWithPages()) {
            game.scene()->addChild(map);
        }
    });
    screens.add("vip/carousel", [](Driver& game) {
        DataCenter::SharedDataCenter()->setCurrLevelIdx(20, false);
        // The trial machine is in place before `initCarouse`, and the banner is created only after
        // that call.
        DataCenter::SharedDataCenter()->lobby.trialMachineShown = true;
        DataCenter::SharedDataCenter()->lobby.trialMachineName = kTrialMachine;
        CarouselManager::getInstance()->initCarouse();
        auto* banner = CarouselNode::create(game.scene());
        banner->setPosition(engine::director().visibleSize().width / 2, 400);
        game.scene()->addChild(banner);
    });
    screens.add("vip/one-time-pass", [](Driver& game) {
        const std::string trial = LevelInfoManager::SharedLevelInfoManager()->sOneTimePassLevelName;
        // A machine already chosen for the pass wins, and the trial machine stands in when there
        // is none. The same name then goes to the pass time and to the popup, which must agree.
        const std::string machine = trial.empty() ? std::string(kTrialMachine) : trial;
        DataCenter::setOneTimesPassTime(machine);
        auto* popup = OneTimesLevelLayer::create(game.scene());
        popup->setLevelName(machine);
        game.scene()->addChild(popup);
    });
    screens.add("vip/favourite", [](Driver& game) {
        auto* popup = FavouriteTapLayer::open(game.scene());
        popup->setFavouriteLevelName("Vade");
        popup->setFavouriteStatus(false);
    });
    screens.popup<VipRoomNoEnoughTip>("vip/not-enough-vip");
    screens.popup<VipDiamondTip>("vip/gem-machine");
    screens.popup<NewVipUnlock>("vip/new-vip-machine");
    // The one screen here that asks for a machine to be open beneath it.
    screens.popup<NewWorldUnlockedLayer>("vip/new-world").onMachine("Eskimo");
}
