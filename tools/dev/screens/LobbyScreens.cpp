#include "dialogs/NewCCScrollViewLayer.h"
#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "lobby/MainMenuSceneFixLayer.h"
#include "lobby/NormalLevelLayer.h"
#include "lobby/list/MainMenuLabelLayer.h"
#include "rewards/DailyBonusLayer.h"
#include "state/Purchases.h"
#include "store/StoreMessages.h"
#include "tools/dev/ScreenTable.h"
#include "util/JniGameForAndroidNS.h"

namespace {

void closeDailyBonus(Driver& game) {
    if (auto* bonus = game.find<DailyBonusLayer>()) {
        bonus->removeFromParent();
    }
}

} // namespace

void addLobbyScreens(ScreenTable& screens) {
    using enum Screen::Base;
    screens.add("lobby/greeting").over(Lobby);
    screens.add("lobby/lobby", closeDailyBonus).over(Lobby);
    // The far end of the list, where a new player finds the machines still locked, large and small.
    screens
        .add("lobby/list-end",
             [](Driver& game) {
                 closeDailyBonus(game);
                 auto* list = game.find<MainMenuLabelLayer>();
                 NewCCScrollViewLayer* view = list ? list->scrollView() : nullptr;
                 if (engine::Node* strip = view ? view->container() : nullptr) {
                     const float end = view->scrollViewRect().size.width - strip->width();
                     view->setContainerPos({std::min(0.0f, end), strip->position().y});
                 }
             })
        .over(Lobby);
    // A player who has bought something sees no video button in the bottom bar.
    screens
        .add("lobby/after-purchase",
             [](Driver& game) {
                 closeDailyBonus(game);
                 engine::Settings::shared().setBool(Purchases::kBoughtSomethingKey, true);
                 engine::post(StoreMessage::kBalanceEffect);
             })
        .over(Lobby);
    // The coins of the first social login on their way to the balance.
    screens
        .add("lobby/social-login-gift",
             [](Driver& game) {
                 closeDailyBonus(game);
                 engine::post(JniGameForAndroidNS::kMsgFbLoginStatus, 1);
             })
        .over(Lobby)
        .shotAfter(0.9f);
    screens
        .add("lobby/hourly-bonus",
             [](Driver& game) {
                 closeDailyBonus(game);
                 MainMenuSceneFixLayer::Instance()->collectHourReward();
             })
        .over(Lobby)
        .shotAfter(0.3f);
    screens
        .add("lobby/tiles",
             [](Driver& game) {
                 closeDailyBonus(game);
                 // A machine that is downloading, and one above the player's level.
                 for (NormalLevelLayer* tile : game.findAll<NormalLevelLayer>()) {
                     if (tile->getLevelIdex() == 2) {
                         tile->showDownloadNumBtn();
                         tile->updataDownloadingProg(40, NormalLevelLayer::progressText(40), false);
                     } else if (tile->getLevelIdex() == 3) {
                         tile->initLevelData(10);
                         tile->showLevelLockBtn();
                     }
                 }
             })
        .over(Lobby);
}
