#pragma once

class ScreenTable;

/// The rapid family's core: its entry for the developer tool, as a machine's (themes/common/MachineEntry.h).
struct RapidFamily {
    /// The moments of the rapid ladder machine: at rest, a line win, the ladder lit and won, its pick and
    /// free spins (dev/RapidScreens.cpp).
    static void addDevScreens(ScreenTable& screens);
    /// The moments of the twin rapid machines: at rest, a ladder row won and the free spins added
    /// (dev/TwinRapidScreens.cpp).
    static void addTwinDevScreens(ScreenTable& screens);
};
