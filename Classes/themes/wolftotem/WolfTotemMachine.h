#pragma once

#include "themes/common/MachineEntry.h"

/// Wolf Totem: its entry (themes/common/MachineEntry.h).
struct WolfTotemMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
