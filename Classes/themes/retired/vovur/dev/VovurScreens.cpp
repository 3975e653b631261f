// Fruit Rise's moments for ./dev open and ./dev shots.

#include "themes/retired/vovur/VovurMachine.h"

#include "themes/retired/vovur/GameModeVovur.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/RiggedSpin.h"

namespace {

// The rigged spin has to win, since VovurRules draws fruits, and so adds the rise, for winning
// spins alone.
void riseFruitReel(Driver& game) {
    ::moments::spinOnto(game, smallWinOnFirstLine(), VovurRules::kFruitRise);
}

} // namespace

void VovurMachine::addDevScreens(ScreenTable& screens) {
    // The strip travels for 1 second and bounces for 0.2, so 0.7 catches it moving and 1.6 shows
    // the fruits at rest.
    screens.add("vovur/rise", riseFruitReel).onMachine("Vovur").shotAfter(0.7f);
    screens.add("vovur/raised", riseFruitReel).onMachine("Vovur").shotAfter(1.6f);
}
