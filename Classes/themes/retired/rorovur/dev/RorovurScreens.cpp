// Roaming Wilds's moments for ./dev open and ./dev shots.

#include "themes/retired/rorovur/RorovurMachine.h"

#include "themes/retired/rorovur/RorovurGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

namespace {

// Spins onto a fixed grid but leaves the level's weights alone, so the picked symbol and its
// number of cells are still drawn.
void gatherSymbol(Driver& game) {
    ::moments::spinOnto(game, {"01234", "5B678", "01234"}, RorovurRules::kChangeToWild);
}

} // namespace

void RorovurMachine::addDevScreens(ScreenTable& screens) {
    // Two shots of one scene: at 0.8 seconds and again at 2.2.
    screens.add("rorovur/gather", gatherSymbol).onMachine("Rorovur").shotAfter(0.8f);
    screens.add("rorovur/wilds", gatherSymbol).onMachine("Rorovur").shotAfter(2.2f);
    // The free spins need no setup of their own, so the shared helper is passed directly.
    screens.add("rorovur/moving-wilds", ::moments::enterFreeSpins).onMachine("Rorovur").shotAfter(7);
    screens.add("rorovur/moved", ::moments::enterFreeSpins).onMachine("Rorovur").shotAfter(13);
}
