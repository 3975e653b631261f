#pragma once

#include "themes/common/MachineEntry.h"

/// Shark Storm (Voziz): its entry (themes/common/MachineEntry.h).
struct VozizMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
