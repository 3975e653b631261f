#pragma once

#include "themes/common/MachineEntry.h"

/// Tidal Treasure (Dedad), a retired machine that no lobby lists: its entry (themes/common/MachineEntry.h).
struct DedadMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
