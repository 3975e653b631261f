#pragma once

class ScreenTable;

/// The link family's core: its entry for the developer tool, as a machine's (themes/common/MachineEntry.h).
struct LinkFamily {
    /// The moments that the link machines share: scatters and a tall wild, a round and its respins, the
    /// count-up, a jackpot of full reels, the result and the free spins' big symbol (dev/LinkScreens.cpp).
    static void addDevScreens(ScreenTable& screens);
};
