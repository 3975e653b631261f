#pragma once

#include "themes/common/MachineEntry.h"

/// Red Dragon Coins (RiduzUvuda): its entry (themes/common/MachineEntry.h).
struct RiduzUvudaMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
