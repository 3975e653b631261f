#pragma once

#include "themes/common/MachineEntry.h"

/// Pumpkin Hex (VevivOzovivezu): its entry (themes/common/MachineEntry.h).
struct VevivOzovivezuMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
