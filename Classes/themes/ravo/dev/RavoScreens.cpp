// Raven Crown's moments: at rest, a line win, and its free spins' thrown wilds.

#include "themes/ravo/RavoMachine.h"

#include "themes/fixedreel/dev/FixedReelMoments.h"
#include "tools/dev/ScreenTable.h"

void RavoMachine::addDevScreens(ScreenTable& screens) {
    using namespace fixedreel::moments;
    screens.add("ravo/rest", atRest).onMachine("Ravo").shotAfter(1);
    screens.add("ravo/win", winLine).onMachine("Ravo").shotAfter(4);
    screens.add("ravo/free-spin", playFreeSpins).onMachine("Ravo").shotAfter(4.5f);
    screens.add("ravo/throw", playFreeSpins).onMachine("Ravo").shotAfter(6.6f);
    screens.add("ravo/landed", playFreeSpins).onMachine("Ravo").shotAfter(8.2f);
}
