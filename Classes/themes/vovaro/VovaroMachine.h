#pragma once

#include "themes/common/MachineEntry.h"

/// Witch's Brew (Vovaro): its entry (themes/common/MachineEntry.h).
struct VovaroMachine {
    static const MachineRow& row();
    static MachineScreen screen();
};
