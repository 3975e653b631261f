/*
 * Holds the machine's settings as one compile-time constant, keyed "Zarer" as in its dev screens;
 * any option not named here keeps its default.
 */
#include "themes/retired/zarer/ZarerMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow ZarerMachine::kRow{
    .levelKey = "Zarer",
    .reels = {.clearsMoreReelOverlays = true,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 1, .reelsWide = 4}},
    .screen = {.winStartsFromCollected = true, .keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "music_{key}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
