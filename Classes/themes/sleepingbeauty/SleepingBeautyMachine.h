#pragma once

#include "themes/common/MachineEntry.h"

/// Sleeping Rose (SleepingBeauty): its entry (themes/common/MachineEntry.h).
struct SleepingBeautyMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
