/*
 * Sets Zuza's machine row as a compile-time constant; a setting that is not named here keeps its
 * default from MachineRow.
 */
#include "themes/retired/zuza/ZuzaMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow ZuzaMachine::kRow{
    .levelKey = "Zuza",
    .reels = {.clearsMoreReelOverlays = true},
    .outcome = {.listedWildMultipliers = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "music_zevi_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
