#pragma once

#include "themes/common/MachineEntry.h"

/// Firefly Hollow (DudorEderav): its entry (themes/common/MachineEntry.h).
struct DudorEderavMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
