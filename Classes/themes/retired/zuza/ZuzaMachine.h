#pragma once

#include "themes/common/MachineEntry.h"

/// High Roller Wilds (Zuza), a retired machine that no lobby lists: its entry (themes/common/MachineEntry.h).
struct ZuzaMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
