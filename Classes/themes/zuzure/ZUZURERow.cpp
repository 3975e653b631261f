/*
 * Sets, as a compile-time constant, the options in which ZUZURE differs from the defaults; any
 * field left out of the row keeps the value MachineRow gives it.
 */
#include "themes/zuzure/ZUZUREMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow ZUZUREMachine::kRow{
    .levelKey = "ZUZURE",
    .reels = {.clearsReelOverlays = true,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 1, .reelsWide = 4},
              .anticipationFrame = "%s_Reel_Run.ccbi"},
    .outcome = {.reliefByScatters = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "music_zuzure_bg.mp3", .reelStopSound = "Orchard_reel_stop_5.mp3"},
};
