/*
 * A constant table row that sets where Reriredu differs from the shared machine settings; a field
 * not named here keeps the default that MachineRow gives it.
 */
#include "themes/reriredu/RerireduMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow RerireduMachine::kRow{
    .levelKey = "Reriredu",
    .reels = {.candidateBigWild = true},
    .screen = {.reelClipAtEntry = true, .keepsCellListsBetweenSpins = true},
    .setPieces = {.removesFixedBigWildAfterFreeSpins = true},
    .wins = {.animatesBlinkingLines = true},
    .presentation = {.freeSpinMusic = "{lower}_freespin_bg.mp3", .reelStopSound = "Orchard_reel_stop_5.mp3"},
    .state = {.countsElectionWins = true},
};
