// Butterfly Meadow's moments, for ./dev shots: at rest, a pair, and a free spin with its big wild.

#include "themes/duzado/DuzadoMachine.h"

#include "tools/dev/screens/ThemeMoments.h"

using namespace moments;

namespace {

void atRest(Driver& /*game*/) {}

void pair(Driver& game) {
    spinOntoDrawn(game, {"34567", "45678", "10234"});
}

} // namespace

void DuzadoMachine::addDevScreens(ScreenTable& screens) {
    addMoment(screens, "Duzado", "rest", atRest, 1);
    addMoment(screens, "Duzado", "pair", pair, 2);
    addMoment(screens, "Duzado", "free-spin", enterFreeSpins, 8);
}
