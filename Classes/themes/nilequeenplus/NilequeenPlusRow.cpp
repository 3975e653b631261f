/*
 * Holds the machine's fixed settings: its reel, screen and win switches and its stop sound. Free
 * spins get no music or look of their own here.
 */
#include "themes/nilequeenplus/NilequeenPlusMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow NilequeenPlusMachine::kRow{
    .levelKey = "NilequeenPlus",
    .reels = {.clearsReelOverlays = true, .scrollingBigWild = true, .opensOnPaySymbols = true},
    .screen = {.reelClipAtEntry = true, .keepsCellListsBetweenSpins = true},
    .wins = {.noDrawnLines = true, .animatesAllLines = true, .animatesBlinkingLines = true},
    .presentation = {.reelStopSound = "Orchard_reel_stop_5.mp3"},
};
