/*
 * Binds the shared twin rapid screen to this machine by passing the same theme record to the base
 * constructor and to the screen hooks, so both work from one set of values; the machine entry then
 * names this class as its screen.
 */
#include "themes/zivorivovevizidazizo/ZivoRivoveVizidAzizoGameLayer.h"

#include "themes/common/MachineScreen.h"
#include "themes/zivorivovevizidazizo/ZivoRivoveVizidAzizoMachine.h"
#include "themes/zivorivovevizidazizo/ZivoRivoveVizidAzizoRules.h"

ZivoRivoveVizidAzizoGameLayer::ZivoRivoveVizidAzizoGameLayer()
    : TwinRapidGameLayer(zivoRivoveVizidAzizoTheme()) {}

void ZivoRivoveVizidAzizoGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    addHooks(rows, zivoRivoveVizidAzizoTheme());
}

MachineScreen ZivoRivoveVizidAzizoMachine::screen() {
    return screenOf<ZivoRivoveVizidAzizoGameLayer>();
}
