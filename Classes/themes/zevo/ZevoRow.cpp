/*
 * Fills in the Zevo machine's constant row: its level key, screen and win flags, music and
 * reel-stop sound.
 */
#include "themes/zevo/ZevoMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow ZevoMachine::kRow{
    .levelKey = "Zevo",
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3", .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
