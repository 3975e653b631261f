#pragma once

#include "themes/common/MachineEntry.h"

/// Carnival Roulette (Zoriru): its entry (themes/common/MachineEntry.h).
struct ZoriruMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
