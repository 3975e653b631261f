/*
 * Sets the machine's constant entry: its level key, kept cell lists and two sounds.
 */
#include "themes/zazaro/ZazaroMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow ZazaroMachine::kRow{
    .levelKey = "Zazaro",
    .screen = {.keepsCellListsBetweenSpins = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3", .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
