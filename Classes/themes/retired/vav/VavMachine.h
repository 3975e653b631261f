#pragma once

#include "themes/common/MachineEntry.h"

/// Carnival Medals (Vav), a retired machine that no lobby lists: its entry (themes/common/MachineEntry.h).
struct VavMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
