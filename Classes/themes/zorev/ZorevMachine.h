#pragma once

#include "themes/common/MachineEntry.h"

/// Gold Heist (Zorev): its entry (themes/common/MachineEntry.h).
struct ZorevMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
