#pragma once

#include "themes/common/MachineEntry.h"

/// Chili Rapids (RuvudArav): its entry (themes/common/MachineEntry.h).
struct RuvudAravMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
