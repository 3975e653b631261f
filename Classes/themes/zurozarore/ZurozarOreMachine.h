#pragma once

#include "themes/common/MachineEntry.h"

/// Crimson Night (ZurozarOre): its entry (themes/common/MachineEntry.h).
struct ZurozarOreMachine {
    static const MachineRow& row();
    static MachineScreen screen();
};
