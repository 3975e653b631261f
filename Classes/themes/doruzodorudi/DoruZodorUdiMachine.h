#pragma once

#include "themes/common/MachineEntry.h"

/// Totem Drums (DoruZodorUdi): its entry (themes/common/MachineEntry.h).
struct DoruZodorUdiMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
