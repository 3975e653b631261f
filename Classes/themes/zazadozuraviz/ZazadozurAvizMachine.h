#pragma once

#include "themes/common/MachineEntry.h"

/// Storm Totem (ZazadozurAviz): its entry (themes/common/MachineEntry.h).
struct ZazadozurAvizMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
