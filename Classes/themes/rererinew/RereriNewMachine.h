#pragma once

#include "themes/common/MachineEntry.h"

/// Leaf Spirit (RereriNew): its entry (themes/common/MachineEntry.h).
struct RereriNewMachine {
    static const MachineRow& row();
    static MachineScreen screen();
};
