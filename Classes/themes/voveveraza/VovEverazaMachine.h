#pragma once

#include "themes/common/MachineEntry.h"

/// Viking Axes (VovEveraza): its entry (themes/common/MachineEntry.h).
struct VovEverazaMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
