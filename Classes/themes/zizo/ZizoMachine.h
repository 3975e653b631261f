#pragma once

#include "themes/common/MachineEntry.h"

/// Crow's Harvest (Zizo): its entry (themes/common/MachineEntry.h).
struct ZizoMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
