#pragma once

#include "themes/common/MachineEntry.h"

#include <cstdint>

/// Golden Orchard (OrchardNew): its entry (themes/common/MachineEntry.h).
struct OrchardMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static std::int64_t simulateBonus(const BonusSimulation::Stake& stake);
    static void addDevScreens(ScreenTable& screens);
};
