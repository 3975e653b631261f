#pragma once

#include "themes/common/MachineEntry.h"

/// Stone Age Giants (RuzavezaZid): its entry (themes/common/MachineEntry.h).
struct RuzavezaZidMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
