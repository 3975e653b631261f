#pragma once

#include "themes/common/MachineEntry.h"

/// Thunder Drake (ZiruVidu): its entry (themes/common/MachineEntry.h).
struct ZiruViduMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
