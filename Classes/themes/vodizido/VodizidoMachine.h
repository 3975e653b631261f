#pragma once

#include "themes/common/MachineEntry.h"

/// Dragon Hatchery (Vodizido): its entry (themes/common/MachineEntry.h).
struct VodizidoMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
