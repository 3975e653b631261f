#pragma once

#include "themes/common/MachineEntry.h"

/// Lamp of Wishes (Rizozur): its entry (themes/common/MachineEntry.h).
struct RizozurMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
