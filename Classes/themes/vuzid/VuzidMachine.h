#pragma once

#include "themes/common/MachineEntry.h"

/// Vault Breaker (Vuzid): its entry (themes/common/MachineEntry.h).
struct VuzidMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
