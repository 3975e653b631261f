#pragma once

#include "themes/common/MachineEntry.h"

/// Mermaid's Pearls (RorovadArurozav): its entry (themes/common/MachineEntry.h).
struct RorovadArurozavMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
