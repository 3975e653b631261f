#pragma once

#include "themes/common/MachineEntry.h"

/// Fruit Rise (Vovur), a retired machine that no lobby lists: its entry (themes/common/MachineEntry.h).
struct VovurMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
