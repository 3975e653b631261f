#pragma once

#include "themes/common/MachineEntry.h"

/// Olympus Bolts (VuvedIveru): its entry (themes/common/MachineEntry.h).
struct VuvedIveruMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
