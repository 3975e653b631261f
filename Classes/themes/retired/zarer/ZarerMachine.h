#pragma once

#include "themes/common/MachineEntry.h"

/// Lucky Dice (Zarer), a retired machine that no lobby lists: its entry (themes/common/MachineEntry.h).
struct ZarerMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
