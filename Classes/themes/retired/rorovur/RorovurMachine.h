#pragma once

#include "themes/common/MachineEntry.h"

/// Roaming Wilds (Rorovur), a retired machine that no lobby lists: its entry (themes/common/MachineEntry.h).
struct RorovurMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
