// Red Dragon Coins' moments: a round of coins from its start to its result, and its free spins, as the
// machines of the multiplier wilds' round show them.

#include "themes/riduzuvuda/RiduzUvudaMachine.h"

#include "themes/link/dev/LinkMoments.h"
#include "tools/dev/screens/TournamentMachine.h"

void RiduzUvudaMachine::addDevScreens(ScreenTable& screens) {
    // Its pools stand close under the bar on a wide window, where a completed challenge's toast drops.
    moments::addTaskToastOn(screens, "RiduzUvuda");
    linkfamily::moments::addMultiplierWildMoments(screens, "RiduzUvuda");
}
