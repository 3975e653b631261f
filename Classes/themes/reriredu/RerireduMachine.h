#pragma once

#include "themes/common/MachineEntry.h"

/// Election Night (Reriredu): its entry (themes/common/MachineEntry.h).
struct RerireduMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
