#pragma once

#include "themes/common/MachineEntry.h"

/// Sun Chariot (Sun): its entry (themes/common/MachineEntry.h).
struct SunMachine {
    static const MachineRow& row();
    static MachineScreen screen();
};
