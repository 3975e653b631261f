#pragma once

#include "themes/common/MachineEntry.h"

/// Fire & Ice Wolf (RuvUdaz), a retired machine that no lobby lists: its entry
/// (themes/common/MachineEntry.h).
struct RuvUdazMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
