#pragma once

#include "themes/common/MachineEntry.h"

/// Zombie Night (Zombie): its entry (themes/common/MachineEntry.h).
struct ZombieMachine {
    static const MachineRow& row();
    static MachineScreen screen();
};
