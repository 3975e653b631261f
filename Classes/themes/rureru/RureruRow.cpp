#include "themes/rureru/RureruMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow RureruMachine::kRow{
    .levelKey = "Rureru",
    .reels = {.clearsReelOverlays = true,
              // A pair's big wild stands on its Romeo reel and reaches over the reel to its left.
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 1, .reelsWide = 2}},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3", .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
