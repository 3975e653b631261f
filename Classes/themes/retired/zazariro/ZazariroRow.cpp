/*
 * Fills in the constant record that describes this machine to shared code: its level key, its
 * reel, screen and win settings, and its sounds.
 */
#include "themes/retired/zazariro/ZazariroMachine.h"

#include "machine/MachineRow.h"

constexpr MachineRow ZazariroMachine::kRow{
    .levelKey = "Zazariro",
    .reels = {.clearsMoreReelOverlays = true,
              .shadeReach = ReelRow::ShadeReach{.reelsToTheLeft = 0.5f, .reelsWide = 4}},
    .screen = {.keepsCellListsBetweenSpins = true},
    .wins = {.animatesAllLines = true},
    .presentation = {.freeSpinMusic = "music_{lower}_freespin_bg.mp3",
                     .reelStopSound = "Orchard_reel_stop_1.mp3"},
};
