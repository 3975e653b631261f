#pragma once

#include "themes/common/MachineEntry.h"

/// Stripe Sprint (Varozavo), a retired machine that no lobby lists: its entry (themes/common/MachineEntry.h).
struct VarozavoMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static void addDevScreens(ScreenTable& screens);
};
