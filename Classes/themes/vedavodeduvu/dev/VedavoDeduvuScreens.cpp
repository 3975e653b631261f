// Diamond Strike's moments: a round of coins from its start to its result, and its free spins, as the
// machines of the multiplier wilds' round show them.

#include "themes/vedavodeduvu/VedavoDeduvuMachine.h"

#include "themes/link/dev/LinkMoments.h"

void VedavoDeduvuMachine::addDevScreens(ScreenTable& screens) {
    linkfamily::moments::addMultiplierWildMoments(screens, "VedavoDeduvu");
}
