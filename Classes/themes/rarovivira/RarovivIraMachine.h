#pragma once

#include "themes/common/MachineEntry.h"

/// Crystal Fox (RarovivIra): its entry (themes/common/MachineEntry.h).
struct RarovivIraMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
