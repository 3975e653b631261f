// Red Dragon Coins' moments: a round of coins from its start to its result, and its free spins, as the
// machines of the multiplier wilds' round show them.

#include "themes/riduzuvuda/RiduzUvudaMachine.h"

#include "themes/link/dev/LinkMoments.h"

void RiduzUvudaMachine::addDevScreens(ScreenTable& screens) {
    linkfamily::moments::addMultiplierWildMoments(screens, "RiduzUvuda");
}
