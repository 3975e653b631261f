#pragma once

#include "themes/common/MachineEntry.h"

/// Stone Gaze (Duvuzi), a retired machine that no lobby lists: its entry (themes/common/MachineEntry.h).
struct DuvuziMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
