#pragma once

#include "themes/common/MachineEntry.h"

/// Slipper Castle (DodozadER): its entry (themes/common/MachineEntry.h).
struct DodozadERMachine {
    static const MachineRow& row();
    static MachineScreen screen();
};
