#pragma once

#include "themes/common/MachineEntry.h"

/// Coin Tree Fortune (ZozoVore): its entry (themes/common/MachineEntry.h).
struct ZozoVoreMachine {
    static const MachineRow& row();
    static MachineScreen screen();
};
