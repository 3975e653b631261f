#pragma once

#include "themes/common/MachineEntry.h"

/// Werewolf Moon (ZadavivaDiz): its entry (themes/common/MachineEntry.h).
struct ZadavivaDizMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
