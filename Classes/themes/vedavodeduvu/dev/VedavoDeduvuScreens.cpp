// Diamond Strike's moments: a round of coins from its start to its result, and its free spins.

#include "themes/vedavodeduvu/VedavoDeduvuMachine.h"

#include "themes/link/dev/LinkMoments.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

void VedavoDeduvuMachine::addDevScreens(ScreenTable& screens) {
    using namespace linkfamily::moments;
    moments::addMoment(screens, "VedavoDeduvu", "round-start", roundStarts, 0.5f);
    moments::addMoment(screens, "VedavoDeduvu", "jackpot-coins", jackpotCoins, 0.5f);
    moments::addMoment(screens, "VedavoDeduvu", "round-banner", roundStarts, 4.5f);
    moments::addMoment(screens, "VedavoDeduvu", "respins", respins, 1.5f);
    moments::addMoment(screens, "VedavoDeduvu", "count-up", countUp, 1.0f);
    moments::addMoment(screens, "VedavoDeduvu", "result", winResult, 1.5f);
    moments::addMoment(screens, "VedavoDeduvu", "free-spins", freeSpins, 2.0f);
    moments::addMoment(screens, "VedavoDeduvu", "free-spin-banner", freeSpinBanner, 1.0f);
}
