// Roaming Wilds's moments for ./dev open and ./dev shots.

#include "themes/retired/rorovur/RorovurMachine.h"

#include "themes/retired/dev/RetiredMoments.h"
#include "themes/retired/rorovur/RorovurGameLayer.h"
#include "tools/dev/ScreenTable.h"

using namespace retired::moments;

namespace {

void gatherSymbol(Driver& game) {
    spinUntilEffect(game, {"01234", "5B678", "01234"}, RorovurRules::kChangeToWild);
}

} // namespace

void RorovurMachine::addDevScreens(ScreenTable& screens) {
    screens.add("rorovur/gather", gatherSymbol).onMachine("Rorovur").shotAfter(0.8f);
    screens.add("rorovur/wilds", gatherSymbol).onMachine("Rorovur").shotAfter(2.2f);
    screens.add("rorovur/moving-wilds", playFreeSpins).onMachine("Rorovur").shotAfter(7);
    screens.add("rorovur/moved", playFreeSpins).onMachine("Rorovur").shotAfter(13);
}
