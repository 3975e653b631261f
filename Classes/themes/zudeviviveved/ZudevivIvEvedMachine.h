#pragma once

#include "themes/common/MachineEntry.h"

/// Dragon Throne (ZudevivIvEved): its entry (themes/common/MachineEntry.h).
struct ZudevivIvEvedMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
