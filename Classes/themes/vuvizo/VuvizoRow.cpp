/*
 * Fills in Vuvizo's machine row as constant data; fields it does not name keep their defaults.
 */
#include "themes/vuvizo/VuvizoMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow VuvizoMachine::kRow{
    .levelKey = "Vuvizo",
    .reels = {.shade = true, .clearsReelOverlays = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3", .reelStopSound = "Orchard_reel_stop_5.mp3"},
};
