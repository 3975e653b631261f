#pragma once

#include "themes/common/MachineEntry.h"

/// Frost Peaks (ZezUzu), a retired machine that no lobby lists: its entry (themes/common/MachineEntry.h).
struct ZezUzuMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
