#include "lobby/MainMenuSceneFixLayer.h"
#include "lobby/NormalLevelLayer.h"
#include "rewards/DailyBonusLayer.h"
#include "tools/dev/ScreenTable.h"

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
