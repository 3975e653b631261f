/*
 * Declares a struct of static members alone: a constant settings row, the screen, the bonus
 * simulation and the dev screens.
 */
#pragma once

#include "themes/common/MachineEntry.h"

#include <cstdint>

/// Leaf Spirit (RereriNew): its entry (themes/common/MachineEntry.h).
struct RereriNewMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static std::int64_t simulateBonus(const BonusSimulation::Stake& stake);
    static void addDevScreens(ScreenTable& screens);
};
