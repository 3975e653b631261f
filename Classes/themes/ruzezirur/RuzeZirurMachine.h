#pragma once

#include "themes/common/MachineEntry.h"

/// Lotus Storm (RuzeZirur): its entry (themes/common/MachineEntry.h).
struct RuzeZirurMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
