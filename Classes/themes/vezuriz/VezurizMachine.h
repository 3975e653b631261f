#pragma once

#include "themes/common/MachineEntry.h"

/// Koi Lanterns (Vezuriz): its entry (themes/common/MachineEntry.h).
struct VezurizMachine {
    static const MachineRow& row();
    static MachineScreen screen();
};
