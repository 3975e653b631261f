// Red Dragon Coins' moments: a round of coins from its start to its result, and its free spins.

#include "themes/riduzuvuda/RiduzUvudaMachine.h"

#include "themes/link/dev/LinkMoments.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

void RiduzUvudaMachine::addDevScreens(ScreenTable& screens) {
    using namespace linkfamily::moments;
    moments::addMoment(screens, "RiduzUvuda", "round-start", roundStarts, 0.5f);
    moments::addMoment(screens, "RiduzUvuda", "jackpot-coins", jackpotCoins, 0.5f);
    moments::addMoment(screens, "RiduzUvuda", "round-banner", roundStarts, 4.5f);
    moments::addMoment(screens, "RiduzUvuda", "respins", respins, 1.5f);
    moments::addMoment(screens, "RiduzUvuda", "count-up", countUp, 1.0f);
    moments::addMoment(screens, "RiduzUvuda", "result", winResult, 1.5f);
    moments::addMoment(screens, "RiduzUvuda", "free-spins", freeSpins, 2.0f);
    moments::addMoment(screens, "RiduzUvuda", "free-spin-banner", freeSpinBanner, 1.0f);
}
