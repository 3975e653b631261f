#pragma once

class ScreenTable;

/// The pick-board family's core: its entry for the developer tool, as a machine's
/// (themes/common/MachineEntry.h).
struct PickBoardFamily {
    /// The moments of the pick-board machines' boards (dev/PickBoardScreens.cpp).
    static void addDevScreens(ScreenTable& screens);
};
