#pragma once

#include "themes/common/MachineEntry.h"

/// Prospector's Luck (RavEzeR): its entry (themes/common/MachineEntry.h).
struct RavEzeRMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
