// Yin Yang Rapids' moments: those of every twin rapid machine.

#include "themes/razovozuved/RazovoZuvedMachine.h"

#include "themes/rapid/dev/TwinRapidMoments.h"
#include "tools/dev/ScreenTable.h"

void RazovoZuvedMachine::addDevScreens(ScreenTable& screens) {
    rapid::moments::addTwinMoments(screens, "razovozuved", "RazovoZuved");
}
