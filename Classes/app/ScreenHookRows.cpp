// What the set pieces add to the machine screen, which names none of them. The themes add theirs with their
// rows in MachineRows.cpp.
#include "app/FactoryTables.h"

#include "machine/screen/ScreenHooks.h"
#include "machine/setpieces/SetPieceHooks.h"

void FactoryTables::fillScreenHooks() {
    ScreenHooks& hooks = ScreenHooks::shared();
    hooks.clear();
    // In this order, so that the clean-ups that are due together run as they always have.
    setpieces::addSymbolHooks(hooks.all());
    setpieces::addBigWildHooks(hooks.all());
    setpieces::addWildHooks(hooks.all());
}
