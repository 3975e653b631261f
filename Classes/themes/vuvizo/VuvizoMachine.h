#pragma once

#include "themes/common/MachineEntry.h"

/// Circus Cannon (Vuvizo): its entry (themes/common/MachineEntry.h).
struct VuvizoMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
