// Golden Ox's moments: at rest, a line win, the bonus symbol's coins, and its free spins.

#include "themes/zivevozo/ZivevozoMachine.h"

#include "themes/fixedreel/dev/FixedReelMoments.h"
#include "tools/dev/ScreenTable.h"

void ZivevozoMachine::addDevScreens(ScreenTable& screens) {
    using namespace fixedreel::moments;
    screens.add("zivevozo/rest", atRest).onMachine("Zivevozo").shotAfter(1);
    screens.add("zivevozo/win", winLine).onMachine("Zivevozo").shotAfter(4);
    screens.add("zivevozo/coins", throwCoins).onMachine("Zivevozo").shotAfter(4.2f);
    screens.add("zivevozo/coins-landed", throwCoins).onMachine("Zivevozo").shotAfter(7.5f);
    screens.add("zivevozo/free-spin", playFreeSpins).onMachine("Zivevozo").shotAfter(5);
}
