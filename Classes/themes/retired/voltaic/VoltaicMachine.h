#pragma once

#include "themes/common/MachineEntry.h"

/// Voltage Express (Voltaic), a retired machine that no lobby lists: its entry
/// (themes/common/MachineEntry.h).
struct VoltaicMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
