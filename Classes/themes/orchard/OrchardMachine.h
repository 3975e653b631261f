#pragma once

#include "themes/common/MachineEntry.h"

/// Golden Orchard (OrchardNew): its entry (themes/common/MachineEntry.h).
struct OrchardMachine {
    static const MachineRow& row();
    static MachineScreen screen();
};
