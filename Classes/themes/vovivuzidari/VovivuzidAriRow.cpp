/*
 * Holds the machine's settings as one constant row without logic; the shade starts half a reel to
 * the left and is four reels wide.
 */
#include "themes/vovivuzidari/VovivuzidAriMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow VovivuzidAriMachine::kRow{
    .levelKey = "VovivuzidAri",
    .reels = {.shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 0.5f, .reelsWide = 4}},
    .outcome = {.reliefByScatters = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3",
                     .reelStopSound = "sound_{lower}_reel_stop.mp3"},
};
