#pragma once

#include "themes/common/MachineEntry.h"

/// Sun Queen (NilequeenNew): its entry (themes/common/MachineEntry.h).
struct NilequeenNewMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
