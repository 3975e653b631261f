#include "lobby/MainMenuSceneFixLayer.h"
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
}
