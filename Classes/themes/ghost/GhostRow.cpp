/*
 * Defines Ghost's catalogue entry as a compile-time constant, so it is ready before any dynamic
 * initialisation; options not named here keep their `MachineRow` defaults.
 */
#include "themes/ghost/GhostMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow GhostMachine::kRow{
    .levelKey = "Ghost",
    .reels = {.clearsMoreReelOverlays = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true, .animatesBlinkingLines = true},
    .freeSpins = {.swallowsInRewardSpins = true, .countsTestRewardSpins = true},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
