// Sun Queen's moments: at rest, a line win, the bonus symbol's wilds, and its free spins' stones.

#include "themes/nilequeennew/NilequeenNewMachine.h"

#include "themes/fixedreel/dev/FixedReelMoments.h"
#include "tools/dev/ScreenTable.h"

void NilequeenNewMachine::addDevScreens(ScreenTable& screens) {
    using namespace fixedreel::moments;
    screens.add("nilequeennew/rest", atRest).onMachine("NilequeenNew").shotAfter(1);
    screens.add("nilequeennew/win", winLine).onMachine("NilequeenNew").shotAfter(4);
    screens.add("nilequeennew/bonus-wilds", throwCoins).onMachine("NilequeenNew").shotAfter(4.5f);
    screens.add("nilequeennew/free-spin", playFreeSpins).onMachine("NilequeenNew").shotAfter(5.5f);
    screens.add("nilequeennew/stones", playFreeSpins).onMachine("NilequeenNew").shotAfter(7.5f);
}
