#pragma once

#include "themes/common/MachineEntry.h"

/// Chili Elder (Zovudirazavi), a retired machine that no lobby lists: its entry
/// (themes/common/MachineEntry.h).
struct ZovudirazaviMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
