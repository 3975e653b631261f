#pragma once

#include "themes/common/MachineEntry.h"

/// Thunder Coins (ViziRirid): its entry (themes/common/MachineEntry.h).
struct ViziRiridMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
