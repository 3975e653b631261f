/*
 * Ties the shared twin rapid screen to this theme: the constructor and the screen hooks both take
 * the record from razovoZuvedTheme(), so the two cannot disagree.
 */
#include "themes/razovozuved/RazovoZuvedGameLayer.h"

#include "themes/common/MachineScreen.h"
#include "themes/razovozuved/RazovoZuvedMachine.h"
#include "themes/razovozuved/RazovoZuvedRules.h"

RazovoZuvedGameLayer::RazovoZuvedGameLayer() : TwinRapidGameLayer(razovoZuvedTheme()) {}

void RazovoZuvedGameLayer::addScreenHooks(ScreenHooks::Rows rows) {
    addHooks(rows, razovoZuvedTheme());
}

MachineScreen RazovoZuvedMachine::screen() {
    return screenOf<RazovoZuvedGameLayer>();
}
