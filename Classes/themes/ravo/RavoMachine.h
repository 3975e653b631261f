/*
 * Declares a struct of static members alone: a constant settings row, the screen, the bonus
 * simulation and the dev screens.
 */
#pragma once

#include "themes/common/MachineEntry.h"

#include <cstdint>

/// Raven Crown (Ravo): its entry (themes/common/MachineEntry.h).
struct RavoMachine {
    static const MachineRow kRow;
    static MachineScreen screen();
    static std::int64_t simulateBonus(const BonusSimulation::Stake& stake);
    static void addDevScreens(ScreenTable& screens);
};
