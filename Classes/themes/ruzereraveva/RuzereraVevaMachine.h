#pragma once

#include "themes/common/MachineEntry.h"

/// Lava Peak (RuzereraVeva): its entry (themes/common/MachineEntry.h).
struct RuzereraVevaMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
