/*
 * Sets out the machine's constant settings: its level key, its reel, outcome and screen switches,
 * and its sounds.
 */
#include "themes/dazov/DazovMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow DazovMachine::kRow{
    .levelKey = "Dazov",
    .reels = {.clearsReelOverlays = true},
    .outcome = {.listedWildMultipliers = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
