#pragma once

#include "themes/common/MachineEntry.h"

/// Alien Acres (Zaraz): its entry (themes/common/MachineEntry.h).
struct ZarazMachine {
    static const MachineRow& row();
    static MachineScreen screen();
};
