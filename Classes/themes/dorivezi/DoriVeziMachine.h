#pragma once

#include "themes/common/MachineEntry.h"

/// Frame Fortune (DoriVezi): its entry (themes/common/MachineEntry.h).
struct DoriVeziMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
