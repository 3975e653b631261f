#pragma once

#include "themes/common/MachineEntry.h"

/// Ruby Hearts (RidEzore): its entry (themes/common/MachineEntry.h).
struct RidEzoreMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
