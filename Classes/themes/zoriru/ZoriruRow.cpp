/*
 * Defines Zoriru's settings row as a compile-time constant; keeping the cell lists between spins
 * is what lets fixed cells last through a round.
 */
#include "themes/zoriru/ZoriruMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow ZoriruMachine::kRow{
    .levelKey = "Zoriru",
    .outcome = {.reliefByScatters = true},
    .screen = {.keepsCellListsBetweenSpins = true, .roundClears = ScreenRow::RoundClearing::FixedUnits},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3", .reelStopSound = "Orchard_reel_stop_3.mp3"},
    .state = {.experienceFreeSpinControl = true},
};
