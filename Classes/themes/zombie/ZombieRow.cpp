/*
 * The constant settings of the Zombie machine: its level key, one screen flag and two sounds.
 */
#include "themes/zombie/ZombieMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow ZombieMachine::kRow{
    .levelKey = "Zombie",
    .screen = {.keepsCellListsBetweenSpins = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3", .reelStopSound = "Orchard_reel_stop_6.mp3"},
};
