#pragma once

#include "themes/common/MachineEntry.h"

/// Moonlit Manor (Ghost): its entry (themes/common/MachineEntry.h).
struct GhostMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
