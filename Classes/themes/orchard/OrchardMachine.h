#pragma once

#include "themes/common/MachineEntry.h"

#include <cstdint>

struct CsvLevelsInfo;

/// Golden Orchard (OrchardNew): its entry (themes/common/MachineEntry.h).
struct OrchardMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static std::int64_t simulateBonus(const BonusSimulation::Stake& stake);
    static void addDevScreens(ScreenTable& screens);
    /// Its level rows with the harvest, which any spin may start, held off: for a developer moment that
    /// shows another feature.
    static void holdOffOwnFeatures(CsvLevelsInfo& level);
};
