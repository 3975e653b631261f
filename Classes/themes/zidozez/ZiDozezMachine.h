#pragma once

#include "themes/common/MachineEntry.h"

/// Pharaoh's Bolt (ZiDozez): its entry (themes/common/MachineEntry.h).
struct ZiDozezMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
