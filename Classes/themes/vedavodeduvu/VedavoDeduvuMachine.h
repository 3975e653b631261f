#pragma once

#include "themes/common/MachineEntry.h"

/// Diamond Strike (VedavoDeduvu): its entry (themes/common/MachineEntry.h).
struct VedavoDeduvuMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
