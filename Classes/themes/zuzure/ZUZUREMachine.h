#pragma once

#include "themes/common/MachineEntry.h"

/// Rainbow Rush (ZUZURE): its entry (themes/common/MachineEntry.h).
struct ZUZUREMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
