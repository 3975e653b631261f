/*
 * Ties the machine's entry to its screen class, which registers no effects of its own.
 */
#include "themes/vovivuzidari/VovododozGameLayer.h"
#include "themes/common/MachineScreen.h"
#include "themes/vovivuzidari/VovivuzidAriMachine.h"

void VovododozGameLayer::addScreenHooks(ScreenHooks::Rows /*rows*/) {}

MachineScreen VovivuzidAriMachine::screen() {
    return screenOf<VovododozGameLayer>();
}
