#pragma once

class ScreenTable;

/// The fixed-reel family's core: its entry for the developer tool, as a machine's
/// (themes/common/MachineEntry.h).
struct FixedReelFamily {
    /// The moments of the fixed-reel machines (dev/FixedReelScreens.cpp).
    static void addDevScreens(ScreenTable& screens);
};
