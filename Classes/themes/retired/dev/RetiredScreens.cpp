// The bonus games that no spin opens, each as it opens over the machine it belongs to; the retired machines'
// own moments stand in their folders.

#include "themes/retired/RetiredFamily.h"

#include "app/RetiredMachines.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/BonusGameOpening.h"

#include <fmt/format.h>

void RetiredFamily::addDevScreens(ScreenTable& screens) {
    for (const RetiredBonusGame& game : retiredBonusGames()) {
        screens
            .add(fmt::format("retired/{}", game.name),
                 [&game](Driver& driver) { moments::openBonusGame(driver, game.scene()); })
            .onMachine(game.levelKey);
    }
    addBonusDevScreens(screens);
    addCatchPickClimbDevScreens(screens);
}
