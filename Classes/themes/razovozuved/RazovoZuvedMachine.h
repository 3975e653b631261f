#pragma once

#include "themes/common/MachineEntry.h"

/// Yin Yang Rapids (RazovoZuved): its entry (themes/common/MachineEntry.h).
struct RazovoZuvedMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
