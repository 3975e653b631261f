#pragma once

#include "themes/common/MachineEntry.h"

/// Emerald Lock (DodAzezar): its entry (themes/common/MachineEntry.h).
struct DodAzezarMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
