#pragma once

#include "themes/common/MachineEntry.h"

/// Outback Bounty (VovivuzidAri): its entry (themes/common/MachineEntry.h).
struct VovivuzidAriMachine {
    static const MachineRow& row();
    static MachineScreen screen();
};
