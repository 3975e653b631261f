#pragma once

#include "themes/common/MachineEntry.h"

/// Dolphin Reef (Vuvuzedoruzur): its entry (themes/common/MachineEntry.h).
struct VuvuzedoruzurMachine {
    static const MachineRow& row();
    static MachineScreen screen();
};
