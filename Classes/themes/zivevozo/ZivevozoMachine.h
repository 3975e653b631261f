#pragma once

#include "themes/common/MachineEntry.h"

/// Golden Ox (Zivevozo): its entry (themes/common/MachineEntry.h).
struct ZivevozoMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
