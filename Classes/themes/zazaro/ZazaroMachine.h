#pragma once

#include "themes/common/MachineEntry.h"

/// Sleuth's Lens (Zazaro): its entry (themes/common/MachineEntry.h).
struct ZazaroMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
