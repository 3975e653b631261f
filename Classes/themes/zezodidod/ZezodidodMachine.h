#pragma once

#include "themes/common/MachineEntry.h"

/// Midnight Claw (Zezodidod): its entry (themes/common/MachineEntry.h).
struct ZezodidodMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
