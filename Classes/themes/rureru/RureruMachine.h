#pragma once

#include "themes/common/MachineEntry.h"

/// Rose & Romeo (Rureru): its entry (themes/common/MachineEntry.h).
struct RureruMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
