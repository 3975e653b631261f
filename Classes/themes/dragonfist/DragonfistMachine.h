#pragma once

#include "themes/common/MachineEntry.h"

/// Dragon Fist (Dragonfist): its entry (themes/common/MachineEntry.h).
struct DragonfistMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
