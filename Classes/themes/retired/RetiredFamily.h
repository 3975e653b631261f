#pragma once

class ScreenTable;

/// The bonus games that no spin opens (app/RetiredMachines.h), as a group: its entry for the developer tool,
/// as a machine's (themes/common/MachineEntry.h). The retired machines list their own moments.
struct RetiredFamily {
    /// Each bonus game as it opens (dev/RetiredScreens.cpp), then past its opening.
    static void addDevScreens(ScreenTable& screens);

private:
    /// The bonus games that no spin opens, past their opening (dev/RetiredBonusScreens.cpp).
    static void addBonusDevScreens(ScreenTable& screens);
    /// The bonus games that their machines never start, and the items of the treasure-and-ways game
    /// (dev/RetiredCatchPickClimbScreens.cpp).
    static void addCatchPickClimbDevScreens(ScreenTable& screens);
};
