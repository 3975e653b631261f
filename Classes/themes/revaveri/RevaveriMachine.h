#pragma once

#include "themes/common/MachineEntry.h"

/// Frost Elephant (Revaveri): its entry (themes/common/MachineEntry.h).
struct RevaveriMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
