// The bonus games that no spin opens, each as it opens over the machine it belongs to; the retired machines'
// own moments stand in their folders.

#include "themes/retired/RetiredFamily.h"

#include "app/RetiredMachines.h"
#include "engine/scene/Director.h"
#include "tools/dev/ScreenTable.h"

#include <fmt/format.h>

void RetiredFamily::addDevScreens(ScreenTable& screens) {
    for (const RetiredBonusGame& game : retiredBonusGames()) {
        screens
            .add(fmt::format("retired/{}", game.name),
                 [&game](Driver& driver) {
                     engine::director().pushScene(game.scene());
                     driver.step();
                 })
            .onMachine(game.levelKey);
    }
    addBonusDevScreens(screens);
    addCatchPickClimbDevScreens(screens);
}
