/*
 * Describes the machine to the shared code as one compile-time row; the shade starts one reel to
 * the left and is four reels wide.
 */
#include "themes/retired/zuverev/ZuverevMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow ZuverevMachine::kRow{
    .levelKey = "Zuverev",
    .reels = {.clearsReelOverlays = true,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 1, .reelsWide = 4}},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "music_{key}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
