#pragma once

#include "themes/common/MachineEntry.h"

/// Queen of Thunder (NilequeenPlus): its entry (themes/common/MachineEntry.h).
struct NilequeenPlusMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
