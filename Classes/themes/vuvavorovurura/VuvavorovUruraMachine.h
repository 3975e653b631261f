#pragma once

#include "themes/common/MachineEntry.h"

/// Clockwork Tower (VuvavorovUrura): its entry (themes/common/MachineEntry.h).
struct VuvavorovUruraMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
