// Ember Forge's moments: at rest, a line win, and its free spins' thrown wilds.

#include "themes/zivudo/ZivUdoMachine.h"

#include "themes/fixedreel/dev/FixedReelMoments.h"
#include "tools/dev/ScreenTable.h"

void ZivUdoMachine::addDevScreens(ScreenTable& screens) {
    using namespace fixedreel::moments;
    screens.add("zivudo/rest", atRest).onMachine("ZivUdo").shotAfter(1);
    screens.add("zivudo/win", winLine).onMachine("ZivUdo").shotAfter(4);
    screens.add("zivudo/free-spin", playFreeSpins).onMachine("ZivUdo").shotAfter(4.5f);
    screens.add("zivudo/throw", playFreeSpins).onMachine("ZivUdo").shotAfter(6.6f);
    screens.add("zivudo/landed", playFreeSpins).onMachine("ZivUdo").shotAfter(8.2f);
}
