#pragma once

#include "themes/common/MachineEntry.h"

/// Zombie Night (Zombie): its entry (themes/common/MachineEntry.h).
struct ZombieMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
