#pragma once

#include "themes/common/MachineEntry.h"

/// Frosty Dice (Dazov): its entry (themes/common/MachineEntry.h).
struct DazovMachine {
    static const MachineRow& row();
    static MachineScreen screen();
};
