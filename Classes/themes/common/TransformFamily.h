#pragma once

class ScreenTable;

/// The wild-transform machines' toolkit: its entry for the developer tool, as a machine's
/// (themes/common/MachineEntry.h).
struct TransformFamily {
    /// The moments of the second set of wild-transform machines: each feature as it plays, its free
    /// spins, and Leaf Spirit's cards (dev/TransformScreens.cpp).
    static void addDevScreens(ScreenTable& screens);
};
