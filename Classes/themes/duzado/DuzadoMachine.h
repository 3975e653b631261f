#pragma once

#include "themes/common/MachineEntry.h"

/// Butterfly Meadow (Duzado): its entry (themes/common/MachineEntry.h).
struct DuzadoMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
