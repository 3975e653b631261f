// Dragon & Tiger's moments: those of every twin rapid machine.

#include "themes/zivorivovevizidazizo/ZivoRivoveVizidAzizoMachine.h"

#include "themes/rapid/dev/TwinRapidMoments.h"
#include "tools/dev/ScreenTable.h"

void ZivoRivoveVizidAzizoMachine::addDevScreens(ScreenTable& screens) {
    rapid::moments::addTwinMoments(screens, "zivorivovevizidazizo", "ZivoRivoveVizidAzizo");
}
