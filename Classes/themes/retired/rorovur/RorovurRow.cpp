/*
 * Holds the machine's constant settings, with MachineRow's defaults for every field not named.
 */
#include "themes/retired/rorovur/RorovurMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow RorovurMachine::kRow{
    .levelKey = "Rorovur",
    .reels = {.clearsMoreReelOverlays = true},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
};
