// Queen of Thunder's moments: at rest, a line win, and its free spins.

#include "themes/nilequeenplus/NilequeenPlusMachine.h"

#include "themes/fixedreel/dev/FixedReelMoments.h"
#include "tools/dev/ScreenTable.h"

void NilequeenPlusMachine::addDevScreens(ScreenTable& screens) {
    using namespace fixedreel::moments;
    screens.add("nilequeenplus/rest", atRest).onMachine("NilequeenPlus").shotAfter(1);
    screens.add("nilequeenplus/win", winLine).onMachine("NilequeenPlus").shotAfter(4);
    screens.add("nilequeenplus/free-spin", playFreeSpins).onMachine("NilequeenPlus").shotAfter(4.4f);
    screens.add("nilequeenplus/free-spin-later", playFreeSpins).onMachine("NilequeenPlus").shotAfter(5.2f);
}
