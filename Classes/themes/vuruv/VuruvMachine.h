#pragma once

#include "themes/common/MachineEntry.h"

/// Reaper's Night (Vuruv): its entry (themes/common/MachineEntry.h).
struct VuruvMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
