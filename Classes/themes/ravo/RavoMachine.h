#pragma once

#include "themes/common/MachineEntry.h"

/// Raven Crown (Ravo): its entry (themes/common/MachineEntry.h).
struct RavoMachine {
    static const MachineRow& row();
    static MachineScreen screen();
};
