// Ruby Hearts' moments: a round of coins, its respins and count-up.

#include "themes/ridezore/RidEzoreMachine.h"

#include "themes/link/dev/LinkMoments.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

void RidEzoreMachine::addDevScreens(ScreenTable& screens) {
    using namespace linkfamily::moments;
    moments::addMoment(screens, "RidEzore", "round-start", roundStarts, 0.5f);
    moments::addMoment(screens, "RidEzore", "respins", respins, 1.5f);
    moments::addMoment(screens, "RidEzore", "count-up", countUp, 0.4f);
}
