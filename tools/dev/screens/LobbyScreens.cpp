#include "lobby/MainMenuSceneFixLayer.h"
#include "rewards/DailyBonusLayer.h"
#include "tools/dev/ScreenTable.h"

void addLobbyScreens(ScreenTable& screens) {
    using enum Screen::Base;
    screens.add("lobby/greeting").over(Lobby);
    screens
        .add("lobby/lobby",
             [](Driver& game) {
                 if (auto* bonus = game.find<DailyBonusLayer>()) {
                     bonus->removeFromParent();
                 }
             })
        .over(Lobby);
}
