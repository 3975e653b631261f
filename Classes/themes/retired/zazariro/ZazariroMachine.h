#pragma once

#include "themes/common/MachineEntry.h"

/// Taiji Harmony (Zazariro), a retired machine that no lobby lists: its entry (themes/common/MachineEntry.h).
struct ZazariroMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
