#pragma once

#include "themes/common/MachineEntry.h"

/// Top Dog Bones (Zadadi), a retired machine that no lobby lists: its entry (themes/common/MachineEntry.h).
struct ZadadiMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
