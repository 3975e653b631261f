/*
 * Builds the machine's constant settings row, keyed "Zadadi" as in its dev screens; options not
 * named keep their defaults.
 */
#include "themes/retired/zadadi/ZadadiMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow ZadadiMachine::kRow{
    .levelKey = "Zadadi",
    .reels = {.clearsMoreReelOverlays = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
