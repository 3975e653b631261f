#pragma once

#include "themes/common/MachineEntry.h"

/// Tractor Farm (Zevo): its entry (themes/common/MachineEntry.h).
struct ZevoMachine {
    static const MachineRow& row();
    static MachineScreen screen();
};
